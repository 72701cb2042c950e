#pragma once
// SelectableWordScan: which remaining level words can be read on the blocks
// board in a straight line, and where.
//
// The generator does not keep every word readable (later words push earlier
// letters up, found words make tiles fall and columns close), so after every
// change of the board the game lists the words that still read: the list
// drives the automatic shuffle when it is empty, the hints and the first-word
// tutorial. Cells are visited from the bottom row up and from the left, a
// row before a column; each word is listed once, at the first place it reads,
// and where two words could start at one cell the one that completes first
// wins. Runs never cross an empty cell (letter 0). Plain code.

#include "core/records/BoardData.h"
#include "gameplay/blocks/SelectableWord.h"

#include <map>
#include <string>
#include <vector>

namespace Tamarind::Blocks {

class SelectableWordScan {
public:
    // Rebuilds list in place from the board and the level words (level
    // order) not in found.
    static void UpdateSelectableWords(std::vector<SelectableWord>& list, const BoardData& board,
                                      const std::vector<std::string>& levelWords,
                                      const std::vector<std::string>& found);

private:
    struct Candidate {
        std::u32string letters;
        std::string word;
    };
    // A remaining word under its first (forward) or last (reversed) letter.
    using Table = std::map<char32_t, std::vector<Candidate>>;

    struct Scan {
        const BoardData& board;
        Table forward;
        Table reversed;
        std::vector<SelectableWord>& list;
    };

    static void CheckForWords(Scan& scan, int row, int col, bool useForward, bool useReversed, bool isVertical);
    // Drops the candidates that do not read letter at step i; the first that
    // ends there is the word read, or null.
    static const Candidate* CheckWords(std::vector<Candidate>& candidates, char32_t letter, int i, bool reversed);
    static void RemoveWordHelper(Scan& scan, const Candidate& word);
};

} // namespace Tamarind::Blocks
