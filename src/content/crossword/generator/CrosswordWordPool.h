#pragma once
// CrosswordWordPool: a language's words prepared for the crossword generator:
// each kept once, in the order given (the rank of a common-word list), as
// alphabet codes with a letter mask, so that "which words can these seed
// letters spell" is a fast scan. Words with a letter outside the language's
// level alphabet, or outside the length range, are left out.

#include "core/language/Language.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamarind {

struct PoolWord {
    std::u32string Letters;
    std::vector<std::uint8_t> Codes;
    std::uint64_t Mask = 0; // bit (code % 64) for each letter: a quick subset test
    int Rank = 0;           // place in the list, from 0
};

// How many of each letter a set of seed letters holds.
class LetterCounts {
public:
    explicit LetterCounts(std::span<const std::uint8_t> codes);
    // Whether the word needs no letter more often than the seed letters hold it.
    bool CanSpell(const PoolWord& word) const;
    std::uint64_t Mask() const { return mask; }

private:
    std::vector<std::uint8_t> counts;
    std::uint64_t mask = 0;
};

class CrosswordWordPool {
public:
    // utf8Words: upper-cased words, most wanted first.
    CrosswordWordPool(Language language, std::span<const std::string> utf8Words, int minLength, int maxLength);

    Language Language() const { return language; }
    const std::vector<PoolWord>& Words() const { return words; }
    bool Contains(std::u32string_view word) const { return index.contains(std::u32string(word)); }
    std::optional<int> RankOf(std::u32string_view word) const
    {
        const auto found = index.find(std::u32string(word));
        return found == index.end() ? std::nullopt : std::optional<int>(words[found->second].Rank);
    }
    // The words the letters can spell, in pool order.
    std::vector<const PoolWord*> SpelledBy(const LetterCounts& letters) const;

    static std::uint64_t MaskOf(std::span<const std::uint8_t> codes);

private:
    ::Tamarind::Language language;
    std::vector<PoolWord> words;
    std::unordered_map<std::u32string, std::size_t> index;
};

} // namespace Tamarind
