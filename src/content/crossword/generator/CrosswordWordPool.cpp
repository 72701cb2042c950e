/*
 * Turns words into alphabet codes once, so that the spelling test works on small numbers. The
 * constructor filters and encodes the words, filling the list and the index together; SpelledBy
 * then runs LetterCounts::CanSpell over the list, where the mask rejects many words before letters
 * are counted.
 */
#include "content/crossword/generator/CrosswordWordPool.h"

#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace Tamarind {

// Codes 64 apart share a bit (3 and 67 both set bit 3), so a mask can prove that a letter is
// absent but not that it is present.
std::uint64_t CrosswordWordPool::MaskOf(std::span<const std::uint8_t> codes)
{
    std::uint64_t mask = 0;
    for (auto code : codes) mask |= std::uint64_t{1} << (code % 64);
    return mask;
}

LetterCounts::LetterCounts(std::span<const std::uint8_t> codes) : mask(CrosswordWordPool::MaskOf(codes))
{
    for (auto code : codes) {
        // The table reaches only to the highest code seen, so readers must check a code against
        // its size.
        if (code >= counts.size()) counts.resize(code + 1u, 0);
        ++counts[code];
    }
}

bool LetterCounts::CanSpell(const PoolWord& word) const
{
    // A bit the seed letters lack settles it; a pass still needs the exact count below.
    if ((word.Mask & ~mask) != 0) return false;
    // One counter for each possible byte value, so no code can index past it.
    std::uint8_t used[256] = {};
    for (auto code : word.Codes)
        if (code >= counts.size() || ++used[code] > counts[code]) return false;
    return true;
}

CrosswordWordPool::CrosswordWordPool(::Tamarind::Language language, std::span<const std::string> utf8Words,
                                     int minLength, int maxLength)
    : language(language)
{
    for (const auto& text : utf8Words) {
        auto letters = Engine::DecodeUtf8(text);
        const auto length = static_cast<int>(letters.size());
        // Length counts decoded letters, not UTF-8 bytes. A repeated word keeps its first, better
        // rank.
        if (length < minLength || length > maxLength || index.contains(letters)) continue;
        // Checked before encoding because GetByte logs and throws for an unknown letter.
        if (!std::all_of(letters.begin(), letters.end(),
                         [&](char32_t letter) { return CharsLookup::Contains(language, letter); }))
            continue;
        // Rank counts kept words only: if the second of three words is left out, the third gets
        // rank 1. It therefore equals the word's position in the list.
        PoolWord word{letters, {}, 0, static_cast<int>(words.size())};
        for (char32_t letter : letters) word.Codes.push_back(CharsLookup::GetByte(language, letter));
        word.Mask = MaskOf(word.Codes);
        // Must come before the push_back, while the list's size is still this word's position.
        index.emplace(std::move(letters), words.size());
        words.push_back(std::move(word));
    }
}

// The pointers lead into the pool's own list, so the pool must outlive the result.
std::vector<const PoolWord*> CrosswordWordPool::SpelledBy(const LetterCounts& letters) const
{
    std::vector<const PoolWord*> found;
    for (const auto& word : words)
        if (letters.CanSpell(word)) found.push_back(&word);
    return found;
}

} // namespace Tamarind
