/*
 * Generates boards from word lists and proves each one playable by solving it independently.
 * Columns turns a board into stacks of letters; Solvable then takes words out one by one through
 * At and Remove until nothing is left. Other tests hold the generator to its seed, also across
 * threads, to growing a board that is too small, and to its answers for empty or oversized input.
 * The last one looks at the candidate placements directly.
 */
#include "content/blocks/BoardCreator.h"

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace Tamarind::Blocks {
namespace {

using Words = std::vector<std::string>;
using Grid = std::vector<std::u32string>; // Grid[col], bottom first: a column's stack

// BoardData is indexed by row and then column, with row 0 at the bottom; this turns it round.
// Reading a column stops at its first empty cell, so a letter above a gap would be lost, which is
// why ExpectPlayableBoard looks for floating letters first.
Grid Columns(const BoardData& data)
{
    Grid columns(static_cast<std::size_t>(data.Cols));
    for (int x = 0; x < data.Cols; ++x)
        for (int y = 0; y < data.Rows && data.Board[y][x] != 0; ++y) columns[x] += data.Board[y][x];
    return columns;
}

// Takes the cells out, lets the stacks fall and closes empty columns, as the
// game does when a word is found.
Grid Remove(Grid columns, const std::vector<std::pair<int, int>>& cells)
{
    // Highest cells go first: for a word standing on rows 0 to 2, erasing row 0 first would slide
    // the other two down and the next erase would hit the wrong letter.
    auto sorted = cells;
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.second > b.second; });
    for (auto [x, y] : sorted) columns[x].erase(static_cast<std::size_t>(y), 1);
    // Done only after the last letter is out, because closing a column changes the x of those to
    // its right.
    std::erase_if(columns, [](const std::u32string& c) { return c.empty(); });
    return columns;
}

// Outside the stacks this gives 0, which matches no letter of a word, so a line running off the
// board simply ends.
char32_t At(const Grid& columns, int x, int y)
{
    return x >= 0 && x < static_cast<int>(columns.size()) && y >= 0 && y < static_cast<int>(columns[x].size())
               ? columns[x][y]
               : 0;
}

// Whether the words can all be found, one straight line at a time, in some order.
bool Solvable(const Grid& columns, std::vector<std::u32string> words)
{
    // Success needs both lists used up; letters left over after the last word count as a failure.
    if (words.empty()) return columns.empty();
    // A depth-first search over each remaining word, start cell and direction. Taking a word can
    // bury or free another, so a dead end goes back and tries the next choice.
    for (std::size_t w = 0; w < words.size(); ++w) {
        const auto& word = words[w];
        const int len = static_cast<int>(word.size());
        for (int x = 0; x < static_cast<int>(columns.size()); ++x)
            for (int y = 0; y < static_cast<int>(columns[x].size()); ++y)
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    std::vector<std::pair<int, int>> cells;
                    // Stops at the first letter that differs; fewer cells than letters then means
                    // no match.
                    for (int i = 0; i < len && At(columns, x + dx * i, y + dy * i) == word[i]; ++i)
                        cells.emplace_back(x + dx * i, y + dy * i);
                    if (static_cast<int>(cells.size()) != len) continue;
                    // Works on a copy, since the other branches still need the full list.
                    auto rest = words;
                    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(w));
                    if (Solvable(Remove(columns, cells), rest)) return true;
                }
    }
    return false;
}

// Checks the shape first and solves last. A fatal assertion in here leaves only this helper, not
// the test that called it.
void ExpectPlayableBoard(const BoardData& board, const Words& words)
{
    ASSERT_EQ(static_cast<int>(board.Board.size()), board.Rows);
    std::size_t letters = 0;
    std::vector<std::u32string> decoded;
    for (const auto& word : words) {
        // Counts letters and not bytes: ŞİŞE has 4 letters but 7 bytes in UTF-8.
        decoded.push_back(Engine::DecodeUtf8(word));
        letters += decoded.back().size();
    }
    std::size_t filled = 0;
    for (int y = 0; y < board.Rows; ++y) {
        ASSERT_EQ(static_cast<int>(board.Board[y].size()), board.Cols);
        for (int x = 0; x < board.Cols; ++x) {
            if (board.Board[y][x] == 0) continue;
            ++filled;
            if (y > 0) EXPECT_NE(board.Board[y - 1][x], 0) << "a letter floats at " << x << "," << y;
        }
    }
    EXPECT_EQ(filled, letters) << "every letter of every word, and nothing else";
    for (int x = 0; x < board.Cols; ++x) EXPECT_NE(board.Board[0][x], 0) << "empty column " << x;
    // The top row must hold a letter, so the board carries no spare height. A board without rows
    // has no top row to look at.
    if (board.Rows > 0)
        EXPECT_TRUE(std::any_of(board.Board.back().begin(), board.Board.back().end(), [](char32_t c) { return c; }));
    EXPECT_TRUE(Solvable(Columns(board), decoded));
}

TEST(BoardCreatorTest, BuildsPlayableBoardsForRealLevels)
{
    const Words levels[] = {
        {"CAT"},
        {"SUN", "SEA"},
        {"TEA", "CUP", "MILK", "SUGAR"},
        {"APPLE", "PEAR", "PLUM", "FIG", "GRAPE", "LEMON"},
        {"HOUSE", "GARDEN", "WINDOW", "DOOR", "ROOF", "WALL", "STAIRS", "KITCHEN"},
        {"ÇAY", "ŞİŞE", "GÜNEŞ", "ÖĞLE"},
        {"МОРЕ", "СОЛНЦЕ", "ПЕСОК", "ВОЛНА", "ЧАЙКА"},
        {"AA", "AA", "AA", "AA"},
    };
    for (const auto& words : levels) {
        for (int seed = 1; seed <= 40; ++seed) {
            // Longest by letters; byte length would favour the Turkish and Cyrillic words.
            const auto longest = std::max_element(words.begin(), words.end(), [](auto& a, auto& b) {
                return Engine::DecodeUtf8(a).size() < Engine::DecodeUtf8(b).size();
            });
            // Starts with one more than the word count and one more than the longest word, so SUN
            // and SEA get 3 and 4.
            const auto board = BoardCreator::Create(words, static_cast<int>(words.size()) + 1,
                                                    static_cast<int>(Engine::DecodeUtf8(*longest).size()) + 1, seed);
            ASSERT_TRUE(board) << words.front() << " seed " << seed;
            // Names the level and seed in failures raised inside the helper.
            SCOPED_TRACE(words.front() + " seed " + std::to_string(seed));
            ExpectPlayableBoard(*board, words);
        }
    }
}

TEST(BoardCreatorTest, SameSeedSameBoard)
{
    const Words words{"RIVER", "STONE", "BRIDGE", "BOAT"};
    const auto a = BoardCreator::Create(words, 5, 7, 1234);
    EXPECT_EQ(a, BoardCreator::Create(words, 5, 7, 1234));
    bool differs = false;
    // One different board among seeds 1 to 19 is enough, since two seeds may well agree.
    for (int seed = 1; seed < 20 && !differs; ++seed) differs = BoardCreator::Create(words, 5, 7, seed) != a;
    EXPECT_TRUE(differs) << "the seed should matter";
}

// The step counter belongs to each call: generations on two threads give the
// boards they give alone.
TEST(BoardCreatorTest, ConcurrentGenerationsDoNotDisturbEachOther)
{
    const Words words{"HOUSE", "GARDEN", "WINDOW", "DOOR", "ROOF", "WALL", "STAIRS", "KITCHEN"};
    std::vector<std::optional<BoardData>> alone;
    // The reference boards are made before a thread starts. Sides of 3 are too small for eight
    // words of up to seven letters, so each generation has to grow its board.
    for (int seed = 1; seed <= 30; ++seed) alone.push_back(BoardCreator::Create(words, 3, 3, seed));
    auto run = [&](std::vector<std::optional<BoardData>>& out) {
        for (int seed = 1; seed <= 30; ++seed) out.push_back(BoardCreator::Create(words, 3, 3, seed));
    };
    std::vector<std::optional<BoardData>> first, second;
    // Each thread fills a vector of its own, handed over by std::ref because std::thread copies
    // its arguments. Both are joined before the vectors are read.
    std::thread a(run, std::ref(first)), b(run, std::ref(second));
    a.join();
    b.join();
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

TEST(BoardCreatorTest, GrowsTheBoardUntilTheWordsFit)
{
    const auto board = BoardCreator::Create({"ABCDEFGHIJ", "JIG"}, 2, 2, 5);
    ASSERT_TRUE(board);
    // A straight word of ten letters needs a side of at least ten, however small the starting
    // board.
    EXPECT_GE(std::max(board->Rows, board->Cols), 10);
    ExpectPlayableBoard(*board, {"ABCDEFGHIJ", "JIG"});
}

TEST(BoardCreatorTest, EmptyAndImpossibleInput)
{
    // No words is a success with a board of 0 by 0, not a missing result.
    const auto empty = BoardCreator::Create({}, 3, 3, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Rows, 0);
    EXPECT_EQ(empty->Cols, 0);
    // Empty words are skipped rather than claiming a column.
    const auto skipped = BoardCreator::Create({"", "ON", ""}, 3, 3, 1);
    ASSERT_TRUE(skipped);
    ExpectPlayableBoard(*skipped, {"ON"});
    // Past the largest board, a word can never fit: refused, not searched for ever.
    EXPECT_FALSE(BoardCreator::Create({std::string(BoardCreator::MaxSide + 1, 'A')}, 3, 3, 1));
    bool called = false;
    // The flag is checked right after the call, so the callback has to have run, with a board,
    // before CreateBoardAsync returns.
    BoardCreator::CreateBoardAsync({"SUN"}, 2, 4,
                                   [&](std::optional<BoardData> result) { called = result.has_value(); });
    EXPECT_TRUE(called);
}

using Type = BoardCreator::Placement::Type;

// Builds a board with only its bottom row filled; a dot leaves the cell empty. The text needs at
// least width characters. This grid is indexed by column and then row, the reverse of BoardData.
BoardCreator::Board BoardWithBottom(int width, int height, std::string_view bottom)
{
    BoardCreator::Board board(width, height, 1);
    for (int x = 0; x < width; ++x)
        if (bottom[x] != '.') board.grid[x][0] = static_cast<char32_t>(bottom[x]);
    return board;
}

int Count(const std::vector<BoardCreator::Placement>& placements, Type type)
{
    return static_cast<int>(
        std::count_if(placements.begin(), placements.end(), [type](const auto& p) { return p.type == type; }));
}

TEST(BoardCreatorTest, CandidatePlacements)
{
    int h = 0;
    // The first word: across row 0 wherever it fits, or up any column.
    const auto first = BoardCreator::GetPossibleStartingPlacements(BoardWithBottom(5, 4, "....."), 3, true, h);
    EXPECT_EQ(h, 3);
    // Three letters on a width of five can start at x 0, 1 or 2, and each of the five columns can
    // take the word upright.
    EXPECT_EQ(Count(first, Type::Horizontal), 3);
    EXPECT_EQ(Count(first, Type::Vertical), 5);
    // Upright placements come first in the list and horizontal ones last, ending with the one at
    // the left edge.
    EXPECT_EQ(first.back(), (BoardCreator::Placement{{0, 0}, Type::Horizontal}));
    EXPECT_EQ(first.front().type, Type::Vertical);

    // One occupied column offers no shift; two neighbours offer one each way.
    auto one = BoardWithBottom(6, 4, "..A...");
    one.placedVerticals[2] = true;
    EXPECT_EQ(Count(BoardCreator::GetPossibleStartingPlacements(one, 3, false, h), Type::ShiftRight), 0);
    EXPECT_EQ(Count(BoardCreator::GetPossibleStartingPlacements(one, 3, false, h), Type::ShiftLeft), 0);
    const auto two = BoardCreator::GetPossibleStartingPlacements(BoardWithBottom(6, 4, ".AB..."), 3, false, h);
    // Columns 1 and 2 are filled: the right one of the pair offers the shift to the right, the
    // left one the shift to the left.
    EXPECT_NE(std::find(two.begin(), two.end(), BoardCreator::Placement{{2, 0}, Type::ShiftRight}), two.end());
    EXPECT_NE(std::find(two.begin(), two.end(), BoardCreator::Placement{{1, 0}, Type::ShiftLeft}), two.end());
    EXPECT_EQ(Count(two, Type::ShiftRight), 1);
    EXPECT_EQ(Count(two, Type::ShiftLeft), 1);
    // A later word across row 0 must cover an occupied cell.
    for (const auto& p : two)
        if (p.type == Type::Horizontal && p.cell.y == 0) EXPECT_LE(p.cell.x, 2);
    // No shift when the board is too low for the word.
    EXPECT_EQ(Count(BoardCreator::GetPossibleStartingPlacements(BoardWithBottom(6, 2, ".AB..."), 3, false, h),
                    Type::ShiftRight),
              0);
}

} // namespace
} // namespace Tamarind::Blocks
