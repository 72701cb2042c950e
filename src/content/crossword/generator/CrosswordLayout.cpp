/*
 * Searches for a crossword by repeated greedy building. For each try, Arrange makes a new Grid,
 * puts the first word at (0, 0) and offers the remaining words one after another to BestPlace,
 * which tests candidate positions with Fits and scores them; Place then writes the letters and
 * widens the bounding box. Coordinates may go negative while a grid grows, and only Result shifts
 * them to start at 0. Tries share nothing but the caller's random generator and the best grid so
 * far, so the order of random draws is part of what makes a seed repeatable.
 */
#include "content/crossword/generator/CrosswordLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace Tamarind {
namespace {

using Position = std::pair<int, int>; // x, y

// One try's grid, grown word by word around the first word at (0, 0). The
// limits bound how far any word can reach, so the cells are a dense array
// with a margin for the neighbours of the outermost letters.
class Grid {
public:
    // The box always holds (0, 0), so with MaxWidth 10 a letter's x stays within -9 to 9 and its
    // neighbours within -10 to 10. The offset of 11 and stride of 23 cover x from -11 to 11; rows
    // work the same way.
    explicit Grid(const CrosswordLayout::Limits& limits)
        : limits(limits), offsetX(limits.MaxWidth + 1), offsetY(limits.MaxHeight + 1), stride(2 * limits.MaxWidth + 3),
          cells(static_cast<std::size_t>(stride * (2 * limits.MaxHeight + 3)))
    {}

    bool Empty(int x, int y) const
    {
        const auto* cell = Find(x, y);
        // A position outside the array counts as empty, so callers can ask about neighbours
        // without a range check.
        return !cell || cell->letter == 0;
    }

    // The number of crossings when the word fits there, else nothing.
    std::optional<int> Fits(const std::u32string& word, int x, int y, Direction direction) const
    {
        // (dx, dy) is the step along the word, (1, 0) across or (0, 1) down. Swapped to (dy, dx),
        // it is the step to the side.
        const int dx = direction == Direction::Horizontal ? 1 : 0;
        const int dy = 1 - dx;
        const int length = static_cast<int>(word.size());
        const int minX = std::min(this->minX, x), minY = std::min(this->minY, y);
        const int maxX = std::max(this->maxX, x + dx * (length - 1)),
                  maxY = std::max(this->maxY, y + dy * (length - 1));
        // Measures the box as it would be with the word in it. With MaxWidth 10 and a box from x 0
        // to 6, a word across at x 5 may have 5 letters (0 to 9 is 10 wide) but not 6. This test
        // must precede the letter loop, which dereferences Find without a null check.
        if (maxX - minX + 1 > limits.MaxWidth || maxY - minY + 1 > limits.MaxHeight) return std::nullopt;
        // A letter just before or after the word would join its run and make a longer, unlisted
        // word.
        if (!Empty(x - dx, y - dy) || !Empty(x + dx * length, y + dy * length)) return std::nullopt;
        int crossings = 0;
        for (int i = 0; i < length; ++i) {
            const int cx = x + dx * i;
            const int cy = y + dy * i;
            const auto& cell = *Find(cx, cy);
            if (cell.letter != 0) {
                // The direction bit rejects a word laid along another in the same direction, even
                // where their letters agree.
                if (cell.letter != word[static_cast<std::size_t>(i)] || cell.directions & Bit(direction))
                    return std::nullopt;
                // Only a cell that is still empty needs empty sides. At a crossing, the side
                // neighbours belong to the word being crossed.
                ++crossings;
            } else if (!Empty(cx + dy, cy + dx) || !Empty(cx - dy, cy - dx)) {
                return std::nullopt;
            }
        }
        // This keeps the grid connected; the very first word is exempt as there is nothing to
        // cross yet.
        if (!words.empty() && crossings == 0) return std::nullopt;
        return crossings;
    }

    // Checks nothing itself: the position must have passed Fits on this same grid, and crossings
    // must be the count Fits gave.
    void Place(const std::u32string& word, int x, int y, Direction direction, int crossings)
    {
        const int dx = direction == Direction::Horizontal ? 1 : 0;
        const int dy = 1 - dx;
        const int length = static_cast<int>(word.size());
        for (int i = 0; i < length; ++i) {
            auto& cell = *Find(x + dx * i, y + dy * i);
            // Must run before the letter is written. A crossing cell is already listed, so each
            // position appears once and BestPlace doesn't try it twice.
            if (cell.letter == 0) occupied.push_back({x + dx * i, y + dy * i});
            cell.letter = word[static_cast<std::size_t>(i)];
            cell.directions |= Bit(direction);
        }
        // The first word sets the box outright; this relies on the word being added to the list
        // only further down.
        if (words.empty()) minX = maxX = x, minY = maxY = y;
        minX = std::min(minX, x), minY = std::min(minY, y);
        maxX = std::max(maxX, x + dx * (length - 1)), maxY = std::max(maxY, y + dy * (length - 1));
        words.push_back({word, direction, x, y});
        crossingCount += crossings;
    }

    // Where the word could go: across or down through a matching letter.
    std::optional<PlacedWord> BestPlace(const std::u32string& word, std::mt19937_64& random) const
    {
        std::optional<PlacedWord> best;
        long bestScore = std::numeric_limits<long>::min();
        for (const auto& position : occupied) {
            const char32_t letter = Find(position.first, position.second)->letter;
            for (std::size_t i = 0; i < word.size(); ++i) {
                if (word[i] != letter) continue;
                for (auto direction : {Direction::Horizontal, Direction::Vertical}) {
                    // Steps back by i so that letter i lands on the occupied cell. For TEST down
                    // through a T at (3, 0), i = 0 starts at y 0 and i = 3 starts at y -3.
                    const int x = position.first - (direction == Direction::Horizontal ? static_cast<int>(i) : 0);
                    const int y = position.second - (direction == Direction::Vertical ? static_cast<int>(i) : 0);
                    const auto crossings = Fits(word, x, y, direction);
                    if (!crossings) continue;
                    const int length = static_cast<int>(word.size());
                    const int w = std::max(maxX, x + (direction == Direction::Horizontal ? length - 1 : 0)) -
                                  std::min(minX, x) + 1;
                    const int h =
                        std::max(maxY, y + (direction == Direction::Vertical ? length - 1 : 0)) - std::min(minY, y) + 1;
                    // More crossings, a smaller and squarer grid; chance breaks ties.
                    const long score =
                        *crossings * 1000L - w * h * 10L - std::abs(w - h) * 5L + static_cast<long>(random() % 5);
                    if (score > bestScore) bestScore = score, best = PlacedWord{word, direction, x, y};
                }
            }
        }
        return best;
    }

    // Moves the top left corner of the box to (0, 0) in the copy. If a word down starts at y -1,
    // minY is -1 and the first word's Y becomes 1.
    CrosswordLayout Result() const
    {
        CrosswordLayout layout{maxX - minX + 1, maxY - minY + 1, words};
        for (auto& word : layout.Words) word.X -= minX, word.Y -= minY;
        return layout;
    }

    std::size_t WordCount() const { return words.size(); }
    int Area() const { return (maxX - minX + 1) * (maxY - minY + 1); }
    int Crossings() const { return crossingCount; }

private:
    // Directions is 1 for a letter in a word across, 2 in a word down and 3 at a crossing.
    struct Square {
        char32_t letter = 0;         // 0: empty
        std::uint8_t directions = 0; // a bit for each direction of a word through it
    };
    static std::uint8_t Bit(Direction direction) { return direction == Direction::Horizontal ? 1 : 2; }
    const Square* Find(int x, int y) const
    {
        const int column = x + offsetX, row = y + offsetY;
        // The column needs its own check: one past either edge would otherwise land in a
        // neighbouring row of the flat array.
        if (column < 0 || row < 0 || column >= stride || row >= static_cast<int>(cells.size()) / stride) return nullptr;
        return &cells[static_cast<std::size_t>(row * stride + column)];
    }
    Square* Find(int x, int y) { return const_cast<Square*>(std::as_const(*this).Find(x, y)); }

    CrosswordLayout::Limits limits;
    int offsetX, offsetY, stride;
    std::vector<Square> cells;
    std::vector<Position> occupied; // in the order first filled
    std::vector<PlacedWord> words;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int crossingCount = 0;
};

} // namespace

CrosswordLayout CrosswordLayout::Arrange(std::span<const std::u32string> words, const Limits& limits,
                                         std::mt19937_64& random)
{
    if (words.empty()) return {};
    std::optional<Grid> best;
    // A copy, because the later tries shuffle it and the caller's span is read-only.
    std::vector<std::u32string> rest(words.begin() + 1, words.end());
    // Runs at least once, even when Tries is 0 or negative.
    for (int attempt = 0; attempt < std::max(1, limits.Tries); ++attempt) {
        Grid grid(limits);
        // Tries 3, 7, 11 and so on start with the first word down, if the height allows, which
        // gives shapes the other tries can't reach.
        const auto first = attempt % 4 == 3 && static_cast<int>(words[0].size()) <= limits.MaxHeight
                               ? Direction::Vertical
                               : Direction::Horizontal;
        // If the first word is too long in this direction, the try is dropped; when that happens
        // to all tries, the result is an empty layout.
        if (!grid.Fits(words[0], 0, 0, first)) continue;
        grid.Place(words[0], 0, 0, first, 0);
        // The first try keeps the caller's order (the most wanted words first).
        if (attempt > 0) std::shuffle(rest.begin(), rest.end(), random);
        for (const auto& word : rest) {
            // The first word counts towards MaxWords.
            if (static_cast<int>(grid.WordCount()) >= limits.MaxWords) break;
            // A word without a place is passed over for this try, even if a later word would have
            // opened a crossing for it.
            if (auto place = grid.BestPlace(word, random))
                grid.Place(word, place->X, place->Y, place->Direction,
                           *grid.Fits(word, place->X, place->Y, place->Direction));
        }
        // Compares word count, then area, then crossings. A full tie keeps the earlier grid, so
        // the try in the caller's order wins over equal shuffled ones.
        const bool better =
            !best || grid.WordCount() > best->WordCount() ||
            (grid.WordCount() == best->WordCount() &&
             (grid.Area() < best->Area() || (grid.Area() == best->Area() && grid.Crossings() > best->Crossings())));
        if (better) best.emplace(grid);
    }
    return best ? best->Result() : CrosswordLayout{};
}

} // namespace Tamarind
