/*
 * Gathers a level's faults as text and carries on after each one, so a single call can report
 * several. A first pass over the words checks spelling and lays the placed ones into a map of
 * cells, joining words that meet in a Groups forest. The later passes depend on that finished map:
 * one looks for words cut off from the rest, the other for runs of letters that match no word.
 */
#include "content/crossword/generator/CrosswordCheck.h"

#include "content/crossword/generator/CrosswordWordPool.h"
#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <map>
#include <numeric>
#include <set>

namespace Tamarind {
namespace {

// Joins the words that share a cell, to tell whether the grid is one piece.
struct Groups {
    // Indexed by word; an entry that points to itself is the root of its group, so at first each
    // word is a group of its own.
    std::vector<std::size_t> parent;
    explicit Groups(std::size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    // Stores the root it finds in each entry on the way, which keeps later lookups short.
    std::size_t Find(std::size_t i) { return parent[i] == i ? i : parent[i] = Find(parent[i]); }
    void Join(std::size_t a, std::size_t b) { parent[Find(a)] = Find(b); }
};

} // namespace

std::vector<std::string> CrosswordCheck::Problems(const Level& level)
{
    std::vector<std::string> problems;
    const auto language = level.Language();
    if (level.Width() == 0 || level.Height() == 0) problems.push_back("the grid is empty");
    std::vector<std::uint8_t> seedCodes;
    for (char32_t letter : level.SeedLetters()) {
        // Codes exist only for letters of the alphabet, so Contains has to be asked before
        // GetByte; a foreign letter is reported and left out of the counts.
        if (CharsLookup::Contains(language, letter)) seedCodes.push_back(CharsLookup::GetByte(language, letter));
        else problems.push_back(fmt::format("seed letter {} is not in the alphabet", Engine::EncodeUtf8({&letter, 1})));
    }
    const LetterCounts seeds(seedCodes);

    std::map<Cell, std::pair<char32_t, std::size_t>> cells; // letter and the first word on it
    std::map<std::pair<Cell, Direction>, std::size_t> starts; // and the word's length
    std::set<std::string> seen;
    std::vector<std::size_t> placed;
    Groups groups(level.Words().size());
    for (std::size_t i = 0; i < level.Words().size(); ++i) {
        const auto& word = level.Words()[i];
        const auto letters = Engine::DecodeUtf8(word.Value);
        if (letters.size() < 2) problems.push_back(fmt::format("word '{}' is too short", word.Value));
        if (!seen.insert(word.Value).second) problems.push_back(fmt::format("word {} is there twice", word.Value));
        // CanSpell takes a PoolWord, so the word is wrapped as one; the mask is computed once the
        // codes are complete.
        PoolWord spelled{letters, {}, 0, 0};
        bool inAlphabet = true;
        for (char32_t letter : letters) {
            if (!CharsLookup::Contains(language, letter)) inAlphabet = false;
            else spelled.Codes.push_back(CharsLookup::GetByte(language, letter));
        }
        spelled.Mask = CrosswordWordPool::MaskOf(spelled.Codes);
        // With a foreign letter the codes are incomplete, and a spelling test on them would
        // mislead, so just one of the two problems is reported.
        if (!inAlphabet) problems.push_back(fmt::format("word {} has a letter outside the alphabet", word.Value));
        else if (!seeds.CanSpell(spelled))
            problems.push_back(fmt::format("the seed letters cannot spell {}", word.Value));
        // Bonus words have had their spelling and duplicate checks by now; what follows concerns
        // the grid.
        if (!word.IsPlaced()) continue;
        placed.push_back(i);
        starts[{Cell{word.X, word.Y}, word.Direction}] = letters.size();
        const auto wordCells = word.Cells();
        for (std::size_t k = 0; k < wordCells.size(); ++k) {
            const auto cell = wordCells[k];
            // Word's constructor takes the direction from a word with a negative position, so the
            // right and bottom edges are the ones left to test.
            if (cell.X >= level.Width() || cell.Y >= level.Height())
                problems.push_back(fmt::format("word {} runs off the grid", word.Value));
            // try_emplace keeps an existing entry, so at then shows the first word on this cell.
            // Joining each later word to that first one is enough to link them all.
            const auto [at, added] = cells.try_emplace(cell, letters[k], i);
            if (added) continue;
            if (at->second.first != letters[k])
                problems.push_back(fmt::format("word {} disagrees with a crossing letter", word.Value));
            groups.Join(i, at->second.second);
        }
    }
    if (placed.empty()) problems.push_back("no word is placed in the grid");
    // Words off the grid are in no group with others, so just placed ones are compared, each
    // against the first. One stray word is enough; the search stops there.
    for (auto i : placed)
        if (groups.Find(i) != groups.Find(placed.front())) {
            problems.push_back(fmt::format("word {} is not connected to the rest", level.Words()[i].Value));
            break;
        }
    // Every run of two or more letters must start a placed word of its direction.
    for (const auto& [cell, entry] : cells) {
        for (auto direction : {Direction::Horizontal, Direction::Vertical}) {
            const int dx = direction == Direction::Horizontal ? 1 : 0;
            const int dy = 1 - dx;
            // Passes just the first cell of a run: no letter before it and one after it. Cells
            // further along and lone letters are skipped, so each run is measured once per
            // direction.
            if (cells.contains(Cell{cell.X - dx, cell.Y - dy}) || !cells.contains(Cell{cell.X + dx, cell.Y + dy}))
                continue;
            std::size_t run = 0;
            while (cells.contains(Cell{cell.X + dx * static_cast<int>(run), cell.Y + dy * static_cast<int>(run)}))
                ++run;
            const auto found = starts.find({cell, direction});
            // The length must agree too: a 3-letter word with a stray letter right behind it
            // starts at the proper cell but gives a run of 4.
            if (found == starts.end() || found->second != run)
                problems.push_back(fmt::format("letters at {},{} form a run that is no word", cell.X, cell.Y));
        }
    }
    return problems;
}

} // namespace Tamarind
