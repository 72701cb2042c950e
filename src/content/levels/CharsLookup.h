#pragma once
// CharsLookup: the level alphabet of every language. A letter's code in the
// crossword level bytes is its position in its language's alphabet, so level
// data and alphabet go together; the table is LevelAlphabets.txt beside this
// file, which the content build and tamarind-levels read too.
//
// The table is parsed once, on first use, and is read-only afterwards, so any
// thread may ask.

#include "core/language/Language.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace Tamarind {

class UnknownLetterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CharsLookup {
public:
    // The language's alphabet in code order (empty for a value outside the table).
    static std::span<const char32_t> CharsForLanguage(Language language);
    static bool Contains(Language language, char32_t letter);

    // Logs "Language {0} does not contain letter '{1}'" and throws
    // UnknownLetterError for a letter outside the alphabet.
    static std::uint8_t GetByte(Language language, char32_t letter);
    // Throws UnknownLetterError for a code beyond the alphabet.
    static char32_t GetChar(Language language, std::uint8_t code);
};

} // namespace Tamarind
