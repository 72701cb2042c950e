/*
 * Builds a level in stages: pick candidate words the seed letters spell, order them, let
 * CrosswordLayout arrange them, collect the unplaced words as bonus words, then shuffle the wheel.
 * Too few words, before or after the layout, ends the work with nothing. The layout and the
 * shuffle draw from the same random generator in turn, so changing the order or number of draws
 * changes the levels a given seed yields.
 */
#include "content/crossword/generator/CrosswordGenerator.h"

#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <set>

namespace Tamarind {
namespace {

std::u32string Decode(Language language, std::span<const std::uint8_t> codes)
{
    std::u32string letters;
    for (auto code : codes) letters.push_back(CharsLookup::GetChar(language, code));
    return letters;
}

// The seed letters in an order that does not spell one of the level's words.
std::u32string WheelOrder(std::u32string letters, const std::set<std::u32string>& words, std::mt19937_64& random)
{
    // The tries are limited because some letter sets have no other order, such as one letter
    // repeated; the last shuffle is then kept as it is. Just a word that uses all the letters can
    // match.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::shuffle(letters.begin(), letters.end(), random);
        if (!words.contains(letters)) break;
    }
    return letters;
}

} // namespace

std::optional<Level> CrosswordGenerator::Generate(std::span<const std::uint8_t> seedCodes,
                                                  const CrosswordWordPool& gridWords,
                                                  const CrosswordWordPool& dictionary, const Options& options,
                                                  std::mt19937_64& random)
{
    const auto language = gridWords.Language();
    const LetterCounts counts(seedCodes);
    std::vector<const PoolWord*> candidates;
    for (const auto* word : gridWords.SpelledBy(counts)) {
        // An empty dictionary means no restriction, here and for the bonus words below.
        if (!dictionary.Words().empty() && !dictionary.Contains(word->Letters)) continue;
        candidates.push_back(word);
        // Stopping early keeps the most common words only because the pool lists them in that
        // order.
        if (static_cast<int>(candidates.size()) >= options.Candidates) break;
    }
    if (static_cast<int>(candidates.size()) < options.MinWords) return std::nullopt;

    // The longest word anchors the grid; the rest follow by how common they are.
    std::size_t longest = 0;
    for (const auto* word : candidates) longest = std::max(longest, word->Letters.size());
    std::sort(candidates.begin(), candidates.end(), [&](const PoolWord* a, const PoolWord* b) {
        // False sorts before true, so words of the greatest length lead whatever their rank: five
        // letters at rank 9 gives (false, 9), ahead of three letters at rank 1 with (true, 1).
        return std::pair(a->Letters.size() != longest, a->Rank) < std::pair(b->Letters.size() != longest, b->Rank);
    });
    std::vector<std::u32string> ordered;
    for (const auto* word : candidates) ordered.push_back(word->Letters);

    const CrosswordLayout::Limits limits{options.MaxWidth, options.MaxHeight, options.MaxWords, 24};
    const auto layout = CrosswordLayout::Arrange(ordered, limits, random);
    // The layout may leave out words that find no place, so the minimum is checked again on what
    // was placed.
    if (static_cast<int>(layout.Words.size()) < options.MinWords) return std::nullopt;

    std::set<std::u32string> placed;
    for (const auto& word : layout.Words) placed.insert(word.Letters);
    // Common words first, then the rest of the dictionary, shorter ones first.
    std::vector<std::u32string> bonus;
    // Starting from the placed words keeps them out of the bonus list, while candidates the layout
    // dropped still get in. The insert's result also filters words found in both pools.
    std::set<std::u32string> seen = placed;
    for (const auto* word : gridWords.SpelledBy(counts))
        if ((dictionary.Words().empty() || dictionary.Contains(word->Letters)) && seen.insert(word->Letters).second)
            bonus.push_back(word->Letters);
    auto others = dictionary.SpelledBy(counts);
    // Sorted by length, then rank, so a 3-letter word of rank 50 precedes a 4-letter word of rank
    // 2.
    std::sort(others.begin(), others.end(), [](const PoolWord* a, const PoolWord* b) {
        return std::pair(a->Letters.size(), a->Rank) < std::pair(b->Letters.size(), b->Rank);
    });
    for (const auto* word : others)
        if (seen.insert(word->Letters).second) bonus.push_back(word->Letters);

    const auto letters = WheelOrder(Decode(language, seedCodes), placed, random);
    Level level(language, Engine::EncodeUtf8(letters), layout.Width, layout.Height);
    for (const auto& word : layout.Words)
        level.Add(Word(Engine::EncodeUtf8(word.Letters), word.Direction, word.X, word.Y));
    // The negative position marks a word without a place in the grid, so Cells() gives none for
    // it.
    for (const auto& word : bonus) level.Add(Word(Engine::EncodeUtf8(word), Direction::None, -1, -1));
    return level;
}

} // namespace Tamarind
