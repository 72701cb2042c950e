// Which remaining words read on the board, where, and which way.

#include "gameplay/blocks/SelectableWordScan.h"
#include "../GameplayFixture.h"

#include <gtest/gtest.h>

namespace GameplayTest {
namespace {

// Scans into a new, empty list each time, so no result depends on an earlier scan. Without a third
// argument no word counts as found.
std::vector<SelectableWord> Scan(const BoardData& board, std::vector<std::string> words,
                                 std::vector<std::string> found = {})
{
    std::vector<SelectableWord> list;
    SelectableWordScan::UpdateSelectableWords(list, board, words, found);
    return list;
}

TEST(SelectableWordScanTest, ListsEachWordAtItsFirstPlaceAndDirection)
{
    struct Case {
        const char* name;
        BoardData board;
        std::vector<std::string> words;
        // In order: the word, the row and column of its lowest or leftmost cell, whether it is
        // vertical, and whether it reads backwards from there.
        std::vector<SelectableWord> expected;
    };
    // Board() takes the top row first, so the last string is row 0. In the case of two places XCAT
    // is therefore scanned before CAT., and the entry is row 0, column 1.
    const Case cases[] = {
        {"bottom to top: vertical, forward", Board({U"T", U"A", U"C"}), {"CAT"}, {{"CAT", 0, 0, true, false}}},
        {"top to bottom: vertical, reversed, from its last letter",
         Board({U"C", U"A", U"T"}),
         {"CAT"},
         {{"CAT", 0, 0, true, true}}},
        {"right to left: from its left end, reversed", Board({U"XTAC"}), {"CAT"}, {{"CAT", 0, 1, false, true}}},
        {"two places: the first in scan order, rows from the bottom",
         Board({U"CAT.", U"XCAT"}),
         {"CAT"},
         {{"CAT", 0, 1, false, false}}},
        {"a row is read before a column",
         Board({U"O..", U"CAT"}),
         {"CAT", "CO"},
         {{"CAT", 0, 0, false, false}, {"CO", 0, 0, true, false}}},
        {"of two words sharing a start, the shorter completes first",
         Board({U"CATS"}),
         {"CATS", "CAT"},
         {{"CAT", 0, 0, false, false}}},
        {"broken across rows and columns: nothing", Board({U"T..", U"CAD"}), {"CAT", "DAT"}, {}},
        {"a run never crosses an empty cell", Board({U"CA.T"}), {"CAT"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the list is compared too, so CAT must come before CO although both start at
        // the same cell.
        EXPECT_EQ(Scan(c.board, c.words), c.expected);
    }
}

TEST(SelectableWordScanTest, FoundWordsAreLeftOutAndCellsFollowTheDirection)
{
    const auto board = Board({U"N..D", U"U..O", U"S..G"});
    // DOG reads downwards from row 2 to row 0 in column 3, so its entry starts at row 0 and is
    // marked reversed.
    EXPECT_EQ(Scan(board, {"SUN", "DOG"}, {"SUN"}), (std::vector<SelectableWord>{{"DOG", 0, 3, true, true}}));
    const SelectableWord reversed{"DOG", 0, 3, true, true};
    // CellOf() takes a letter's index and the word's length. In a reversed word the first letter
    // is farthest from the start: row 0 + 3 - 1 - 0 = 2.
    EXPECT_EQ(reversed.CellOf(0, 3), (GridPosition{2, 3}));
    EXPECT_EQ(reversed.CellOf(2, 3), (GridPosition{0, 3}));
    EXPECT_EQ(reversed.ToString(), "DOG row:0 col3 isVert:true isRev:true");
}

TEST(SelectableWordScanTest, ReadsLettersBeyondLatin)
{
    // These letters take two bytes each in the UTF-8 words but one tile on the board, so a scan
    // that went by bytes would miss both words.
    const auto board = Board({U"ÇAĞ", U"ŞIK"});
    EXPECT_EQ(Scan(board, {"ŞIK", "ĞAÇ"}),
              (std::vector<SelectableWord>{{"ŞIK", 0, 0, false, false}, {"ĞAÇ", 1, 0, false, true}}));
}

} // namespace
} // namespace GameplayTest
