/*
 * Finds the remaining level words that read in a straight line on the board. Each word is filed
 * under its first and its last letter in a Scan that lives for one update; a filled cell then
 * tries a run to the right and a run upwards. A word that reads is added to the list and taken out
 * of both tables, so the tables shrink as the scan goes on and no word is listed twice.
 */
#include "gameplay/blocks/SelectableWordScan.h"

#include "core/records/LevelSaveData.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::Blocks {

std::string SelectableWord::ToString() const
{
    return fmt::format("{} row:{} col{} isVert:{} isRev:{}", word, startRow, startCol, isVertical, isReversed);
}

void SelectableWordScan::UpdateSelectableWords(std::vector<SelectableWord>& list, const BoardData& board,
                                               const std::vector<std::string>& levelWords,
                                               const std::vector<std::string>& found)
{
    list.clear();
    Scan scan{board, {}, {}, list};
    for (const auto& word : levelWords) {
        if (LevelSaveData::Contains(found, word)) continue;
        Candidate candidate{Engine::DecodeUtf8(word), word};
        // The front and back calls below need at least one letter.
        if (candidate.letters.empty()) continue;
        scan.forward[candidate.letters.front()].push_back(candidate);
        scan.reversed[candidate.letters.back()].push_back(candidate);
    }
    // The smaller of the stated and the real size bounds the loops, so a record that states too
    // many rows or columns is not read past its end.
    const int rows = std::min(board.Rows, static_cast<int>(board.Board.size()));
    for (int row = 0; row < rows; ++row) {
        const int cols = std::min(board.Cols, static_cast<int>(board.Board[row].size()));
        for (int col = 0; col < cols; ++col) {
            const char32_t key = board.Board[row][col];
            if (key == 0) continue;
            auto holds = [&](const Table& table) { return table.contains(key); };
            if (holds(scan.forward) || holds(scan.reversed))
                CheckForWords(scan, row, col, holds(scan.forward), holds(scan.reversed), false);
            // Asked again because the run to the right may have listed the last word under this
            // key, which erases the key from its table.
            if (holds(scan.forward) || holds(scan.reversed))
                CheckForWords(scan, row, col, holds(scan.forward), holds(scan.reversed), true);
        }
    }
}

void SelectableWordScan::CheckForWords(Scan& scan, int row, int col, bool useForward, bool useReversed, bool isVertical)
{
    const auto& board = scan.board.Board;
    const char32_t key = board[row][col];
    // Copies, as CheckWords erases the words that fail from this cell while the tables must keep
    // them for later cells.
    std::vector<Candidate> forward = useForward ? scan.forward[key] : std::vector<Candidate>{};
    std::vector<Candidate> reversed = useReversed ? scan.reversed[key] : std::vector<Candidate>{};
    const Candidate* match = nullptr;
    bool matchReversed = false;
    // A one-letter word reads on its start cell alone.
    if ((match = CheckWords(forward, key, 0, false)) == nullptr) {
        match = CheckWords(reversed, key, 0, true);
        matchReversed = match != nullptr;
    }
    for (int i = 1; !match && (!forward.empty() || !reversed.empty()); ++i) {
        const int r = isVertical ? row + i : row;
        const int c = isVertical ? col : col + i;
        // The edge of the board ends the run without a match. An empty cell ends it too: its 0
        // fits no letter, so both lists run out.
        if (r >= scan.board.Rows || r >= static_cast<int>(board.size()) || c >= scan.board.Cols ||
            c >= static_cast<int>(board[r].size()))
            break;
        const char32_t letter = board[r][c];
        if ((match = CheckWords(forward, letter, i, false)) == nullptr) {
            match = CheckWords(reversed, letter, i, true);
            matchReversed = match != nullptr;
        }
    }
    if (!match) return;
    const Candidate word = *match;
    scan.list.push_back({word.word, row, col, isVertical, matchReversed});
    RemoveWordHelper(scan, word);
}

const SelectableWordScan::Candidate* SelectableWordScan::CheckWords(std::vector<Candidate>& candidates, char32_t letter,
                                                                    int i, bool reversed)
{
    for (auto it = candidates.begin(); it != candidates.end();) {
        const auto& letters = it->letters;
        const int length = static_cast<int>(letters.size());
        // A reversed word is read from its end: CAT on the cells T, A, C takes index 2, 1, 0 at
        // steps 0, 1, 2 and is complete at step 2, where its length equals i + 1.
        const int index = reversed ? length - 1 - i : i;
        if (index < 0 || index >= length || letters[index] != letter) {
            it = candidates.erase(it);
            continue;
        }
        if (length == i + 1) return &*it;
        ++it;
    }
    return nullptr;
}

void SelectableWordScan::RemoveWordHelper(Scan& scan, const Candidate& word)
{
    auto remove = [&](Table& table, char32_t key) {
        auto it = table.find(key);
        if (it == table.end()) return;
        auto& words = it->second;
        words.erase(std::remove_if(words.begin(), words.end(), [&](const Candidate& c) { return c.word == word.word; }),
                    words.end());
        // An emptied entry must go, since the scan takes a key in the table to mean that words
        // still wait under it.
        if (words.empty()) table.erase(it);
    };
    remove(scan.forward, word.letters.front());
    remove(scan.reversed, word.letters.back());
}

} // namespace Tamarind::Blocks
