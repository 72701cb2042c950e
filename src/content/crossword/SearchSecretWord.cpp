/*
 * Tries each line of the grid and each start on it, and returns the first run of cells where the
 * bonus word can lie. Execute fetches the board and calls SearchDimension for rows, then for
 * columns. SearchDimension walks the word letter by letter, using IsEmptyAt for the surroundings
 * and TestForOtherWordInclusion as the last test. Nothing is changed on the board; the caller gets
 * cells.
 */
#include "content/crossword/SearchSecretWord.h"

#include "content/ContentHooks.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/errors/DescriptiveError.h"
#include "core/state/Bootstrap.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace Tamarind {

std::optional<std::vector<Cell>> SearchSecretWord::Execute(const std::string& bonusWord)
{
    if (!Bootstrap::IsSinglePlayer()) return std::nullopt;
    try {
        const auto& currentBoard = ContentHooks::Current().CurrentBoard;
        if (!currentBoard) throw std::logic_error("no crossword board is in play");
        const auto board = currentBoard();
        // The board holds a plain pointer to the puzzle, which must stay alive until both searches
        // are done.
        if (!board.Puzzle) throw std::logic_error("the crossword board has no puzzle");
        if (auto run = SearchDimension(bonusWord, true, board)) return run;
        return SearchDimension(bonusWord, false, board);
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "SearchSecretWord.Execute");
        return std::nullopt;
    }
}

bool SearchSecretWord::IsEmptyAt(Cell gridPosition, Cell puzzleDimensions,
                                 std::span<const LetterBoxState> crosswordBoxes)
{
    // Counting cells off the grid as empty lets a run touch the edge without special cases in the
    // callers.
    if (gridPosition.X < 0 || gridPosition.Y < 0 || gridPosition.X >= puzzleDimensions.X ||
        gridPosition.Y >= puzzleDimensions.Y)
        return true;
    // A box marked secret blocks even when it holds no letter, and so does a cell on the grid that
    // has no box in the list.
    for (const auto& box : crosswordBoxes)
        if (box.Position == gridPosition) return box.IsEmpty && !box.IsSecret;
    return false;
}

bool SearchSecretWord::IsNextEmpty(Cell last, Cell puzzleDimensions, std::span<const LetterBoxState> crosswordBoxes,
                                   bool isRowSearch)
{
    const Cell next = isRowSearch ? Cell{last.X + 1, last.Y} : Cell{last.X, last.Y + 1};
    return IsEmptyAt(next, puzzleDimensions, crosswordBoxes);
}

bool SearchSecretWord::TestForOtherWordInclusion(const CrosswordPuzzle& puzzle,
                                                 const std::vector<Cell>& bonusWordPositions, bool isRowSearch)
{
    if (!puzzle.Level) throw std::logic_error("the puzzle has no level");
    const auto direction = isRowSearch ? Direction::Horizontal : Direction::Vertical;
    for (const auto& word : puzzle.Level->Words()) {
        // Words of the other direction are skipped because they are the crossings a run needs;
        // bonus words have no direction and drop out here as well.
        if (word.Direction != direction) continue;
        for (const auto& cell : word.Cells())
            if (std::find(bonusWordPositions.begin(), bonusWordPositions.end(), cell) != bonusWordPositions.end())
                return true;
    }
    return false;
}

std::optional<std::vector<Cell>> SearchSecretWord::SearchDimension(const std::string& bonusWord, bool isRowSearch,
                                                                   const SecretWordBoard& board)
{
    const auto& puzzle = *board.Puzzle;
    const auto letters = Engine::DecodeUtf8(bonusWord);
    const auto length = static_cast<int>(letters.size());
    const Cell size = puzzle.Dimensions;
    const int lines = isRowSearch ? size.Y : size.X;
    const int lineLength = isRowSearch ? size.X : size.Y;
    auto at = [&](int line, int step) { return isRowSearch ? Cell{step, line} : Cell{line, step}; };
    auto open = [&](Cell cell) { return IsEmptyAt(cell, size, board.Boxes); };

    for (int line = 0; line < lines; ++line) {
        for (int start = 0; start < lineLength; ++start) {
            // A letter right before the start would join the run and make a longer, unintended
            // word.
            if (start > 0 && !open(at(line, start - 1))) continue;
            std::vector<Cell> run;
            int matched = 0;
            int empty = 0;
            bool fits = true;
            for (int i = 0; i < length && fits; ++i) {
                // Leaves fits true and the run short, which is how the check after the loop
                // recognises a line that ran out.
                if (start + i >= lineLength) break;
                const Cell cell = at(line, start + i);
                const auto& box = CrosswordBoxViewExtensitions::GetCrosswordBoxAt(board.Boxes, cell);
                if (!box.IsEmpty) {
                    // A letter box is not tested for side neighbours, since a word crossing there
                    // naturally has letters on both sides.
                    fits = puzzle.GetLetterAtPosition(cell) == letters[static_cast<std::size_t>(i)];
                    matched += fits;
                } else {
                    // An empty box needs open cells on both sides across the run; otherwise the
                    // new letter would touch a neighbouring word.
                    const Cell before = isRowSearch ? Cell{cell.X, cell.Y - 1} : Cell{cell.X - 1, cell.Y};
                    const Cell after = isRowSearch ? Cell{cell.X, cell.Y + 1} : Cell{cell.X + 1, cell.Y};
                    fits = open(before) && open(after);
                    empty += fits;
                }
                if (fits) run.push_back(cell);
            }
            // Must precede the length check: a mismatch also leaves the run short, but a later
            // start on this line may still fit.
            if (!fits) continue;
            // Later starts have even less room. On a line of 5 cells, a 3-letter word that fits as
            // far as it goes from start 3 collects 2 cells and ends the line.
            if (static_cast<int>(run.size()) < length) break; // the line ran out: try the next line
            // All cells empty means no crossing, and all matched means nothing new to lay. An
            // empty word also stops here, as 0 equals 0, so run.back() below always has a cell.
            if (empty == length || matched == length) continue;
            if (start + length < lineLength && !IsNextEmpty(run.back(), size, board.Boxes, isRowSearch)) continue;
            if (TestForOtherWordInclusion(puzzle, run, isRowSearch)) continue;
            return run;
        }
    }
    return std::nullopt;
}

} // namespace Tamarind
