// WordBlocksGameService: boards, the scan, hints and shuffles.

#include "content/blocks/BoardCreator.h"
#include "core/common/Common.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"
#include "gameplay/blocks/SelectableWordScan.h"
#include "gameplay/blocks/WordBlocksGameService.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Tamarind::Blocks {

namespace {

// Counts letters rather than bytes, because hint indexes and board cells go by letter: é is two
// bytes in UTF-8 but one letter.
int Length(std::string_view word) { return static_cast<int>(Engine::DecodeUtf8(word).size()); }

// Sorting makes two sets of letters comparable whatever their arrangement: CAT and TO give ACOTT,
// and a board holding those five letters in any order gives the same.
std::u32string SortedLetters(const std::vector<std::string>& words)
{
    std::u32string letters;
    for (const auto& word : words) letters += Engine::DecodeUtf8(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::u32string SortedLetters(const BoardData& board)
{
    std::u32string letters;
    for (const auto& row : board.Board)
        for (char32_t letter : row)
            if (letter != 0) letters.push_back(letter);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// From the shared generator, so that a seeded run repeats its boards.
int NewSeed() { return Common::Random().Next(1, INT_MAX); }

} // namespace

bool WordBlocksGameService::CheckWords(const BlocksLevelData& levelData, const LevelSaveData& levelSaveData)
{
    // Starts false for a level without words, so such a level is not taken for a finished one.
    bool allFound = !levelData.Words().empty();
    for (const auto& word : levelData.Words())
        allFound = allFound && LevelSaveData::Contains(levelSaveData.foundLevelWords, word);
    // A record that holds every word would leave nothing to finish the level with.
    if (allFound) return false;
    for (const auto& word : levelSaveData.foundLevelWords)
        if (!levelData.IsWordInLevel(word)) return false;
    // Once words have been found the board holds fewer letters than the level, so the comparison
    // below would fail. SetupGame then compares the board with the remaining words instead.
    if (!levelSaveData.foundLevelWords.empty() || !levelSaveData.boardData) return true;
    return SortedLetters(*levelSaveData.boardData) == SortedLetters(levelData.Words());
}

bool WordBlocksGameService::IsWellFormed(const BoardData& board)
{
    // The sizes are proved before the last loop, which indexes the cells by Rows and Cols. A board
    // of 0 by 0 passes.
    if (board.Rows < 0 || board.Cols < 0 || board.Rows > BoardCreator::MaxSide || board.Cols > BoardCreator::MaxSide ||
        static_cast<int>(board.Board.size()) != board.Rows)
        return false;
    for (const auto& row : board.Board)
        if (static_cast<int>(row.size()) != board.Cols) return false;
    // Looks at the cell below each letter, hence the start at row 1. A column that reads A, empty,
    // B from the bottom fails at row 2.
    for (int row = 1; row < board.Rows; ++row)
        for (int col = 0; col < board.Cols; ++col)
            if (board.Board[row][col] != 0 && board.Board[row - 1][col] == 0) return false;
    return true;
}

std::vector<std::string> WordBlocksGameService::RemainingWords() const
{
    std::vector<std::string> words;
    if (!activeLevelData) return words;
    for (const auto& word : activeLevelData->Words())
        if (!LevelSaveData::Contains(activeLevelSaveData.foundLevelWords, word)) words.push_back(word);
    return words;
}

// Compares letters only and says nothing of whether a word can be read; SetupGame tests that
// through the scan.
bool WordBlocksGameService::HoldsRemainingWords(const BoardData& board) const
{
    return SortedLetters(board) == SortedLetters(RemainingWords());
}

bool WordBlocksGameService::CreateBoard()
{
    auto board = BoardCreator::CreateForLevel(RemainingWords(), NewSeed());
    // On failure the old board is still in the record, and the caller decides whether it may stay.
    if (!board) return false;
    activeLevelSaveData.boardData = std::move(*board);
    UpdateSelectableWords();
    Store();
    return true;
}

bool WordBlocksGameService::ShuffleBoard() { return Shuffle(true); }

bool WordBlocksGameService::Shuffle(bool tellViews)
{
    if (activeLevelComplete || !activeLevelData || !activeLevelSaveData.boardData) return false;
    // A reference to the live board, so the sizes must be compared before the new board is moved
    // in. With 5 rows before and 6 after, regrid is true.
    const auto& old = *activeLevelSaveData.boardData;
    auto board = BoardCreator::Create(RemainingWords(), old.Rows, old.Cols, NewSeed());
    if (!board) {
        Engine::Log::Warning("[GridController] No new board could be made; the board stays as it was");
        return false;
    }
    // A larger board than the grid's cells cannot be laid onto them.
    const bool regrid = board->Rows > old.Rows || board->Cols > old.Cols;
    activeLevelSaveData.boardData = std::move(*board);
    // The list is rebuilt before the signals, so a listener that asks for a readable word gets one
    // from the new board.
    UpdateSelectableWords();
    if (tellViews) BoardShuffled(*activeLevelSaveData.boardData, regrid);
    Store();
    if (tellViews) TileHintsRefreshed(false);
    return true;
}

// Rebuilds the list in place, which invalidates pointers taken from it earlier, such as the result
// of GetSeletableWord. Only found level words are left out; bonus words have no effect.
void WordBlocksGameService::UpdateSelectableWords()
{
    if (!activeLevelData || !activeLevelSaveData.boardData) {
        selectableWords.clear();
        return;
    }
    SelectableWordScan::UpdateSelectableWords(selectableWords, *activeLevelSaveData.boardData, activeLevelData->Words(),
                                              activeLevelSaveData.foundLevelWords);
}

const SelectableWord* WordBlocksGameService::GetSeletableWord() const
{
    return selectableWords.empty() ? nullptr : &selectableWords.front();
}

std::vector<GridPosition> WordBlocksGameService::GetSeletableWordCells(const SelectableWord& word) const
{
    std::vector<GridPosition> cells;
    const int length = Length(word.word);
    // A reversed CAT that starts at column 2 of a row gives columns 4, 3, 2, so the cells follow
    // the word and not the board.
    for (int i = 0; i < length; ++i) cells.push_back(word.CellOf(i, length));
    return cells;
}

// Picks a readable word at random and moves its hint on by one letter. The change goes into the
// given map, which the caller must store; on false the map is unchanged. The word returned points
// into selectableWords and holds until the next scan.
bool WordBlocksGameService::SelectHint(std::map<std::string, int>& hints, const SelectableWord*& word, int& index) const
{
    std::vector<std::pair<double, std::size_t>> order;
    // A random key for each word, sorted, gives a random order in which words with no letters left
    // to hint can be passed over.
    for (std::size_t i = 0; i < selectableWords.size(); ++i) order.emplace_back(Common::Random().NextDouble(), i);
    std::sort(order.begin(), order.end());
    for (const auto& [key, i] : order) {
        const auto& candidate = selectableWords[i];
        auto it = hints.find(candidate.word);
        // The map holds the index of the last letter shown. For CAT no entry gives 0 and an entry
        // of 1 gives 2; an entry of 2 gives 3, the word's length, so the word is skipped.
        const int next = it == hints.end() ? 0 : it->second + 1;
        if (next >= Length(candidate.word)) continue;
        hints[candidate.word] = next;
        word = &candidate;
        index = next;
        return true;
    }
    return false;
}

bool WordBlocksGameService::ShowLetterHint()
{
    const SelectableWord* word = nullptr;
    int index = 0;
    // The complete flag is tested first, because SelectHint already changes the record. Letter
    // hints and tile hints have separate maps, so one kind does not advance the other.
    if (activeLevelComplete || !SelectHint(activeLevelSaveData.letterHints, word, index)) return false;
    LetterHintShown(word->word, index);
    Store();
    return true;
}

bool WordBlocksGameService::ShowTileHint()
{
    const SelectableWord* word = nullptr;
    int index = 0;
    if (activeLevelComplete || !SelectHint(activeLevelSaveData.tileHints, word, index)) return false;
    // Sends the whole entry, since its start and direction are needed to turn the letter index
    // into a cell.
    TileHintShown(*word, index);
    Store();
    return true;
}

// Only announces the first readable word; the board and the found words do not change, and with an
// empty list nothing is raised.
void WordBlocksGameService::SelectAWord()
{
    if (const auto* word = GetSeletableWord()) {
        WordHighlighted(*word);
        SelectedWordChanged(word->word);
    }
}

} // namespace Tamarind::Blocks
