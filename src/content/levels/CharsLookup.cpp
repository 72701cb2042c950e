/*
 * Translates between letters and byte codes through a table built from text embedded in the
 * program. The first lookup that reaches the table parses it; each language gets an array for code
 * to letter and a map for letter to code. Public lookups go through AlphabetOf, which turns a
 * language value out of range into null, and each caller decides whether that means an empty
 * answer or an exception.
 */
#include "content/levels/CharsLookup.h"

#include "core/errors/DescriptiveError.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <unordered_map>

namespace Tamarind {
namespace {

constexpr std::string_view EmbeddedTable =
#include "content/LevelAlphabets.inc"
    ;

// With the letters ABA, codes 0 and 2 both read back as A, while A itself encodes as 2.
struct Alphabet {
    std::u32string letters;
    // A letter listed twice keeps its last position.
    std::unordered_map<char32_t, std::uint8_t> codes;
};

struct Table {
    std::array<Alphabet, LanguageCount> alphabets;

    // Reads one language per line: its name, a space, then its letters in code order. Blank lines
    // and lines starting with # are skipped.
    Table()
    {
        std::size_t start = 0;
        while (start < EmbeddedTable.size()) {
            auto end = EmbeddedTable.find('\n', start);
            // The last line may lack a newline.
            if (end == std::string_view::npos) end = EmbeddedTable.size();
            const auto line = EmbeddedTable.substr(start, end - start);
            start = end + 1;
            if (line.empty() || line.front() == '#') continue;
            const auto space = line.find(' ');
            // Without a space, this takes the whole line as the name; the check below then rejects
            // the line either way.
            const auto language = ParseLanguage(line.substr(0, space));
            if (!language || space == std::string_view::npos)
                throw std::logic_error(fmt::format("LevelAlphabets: bad line '{}'", line));
            auto& alphabet = alphabets[static_cast<std::size_t>(*language)];
            alphabet.letters = Engine::DecodeUtf8(line.substr(space + 1));
            // The code is the position, so inserting or reordering letters changes the meaning of
            // level bytes already written.
            for (std::size_t i = 0; i < alphabet.letters.size(); ++i)
                alphabet.codes[alphabet.letters[i]] = static_cast<std::uint8_t>(i);
        }
    }
};

// A local static is initialised once even when several threads arrive together. If parsing throws,
// the exception reaches the caller and the next call parses again.
const Table& TheTable()
{
    static const Table table;
    return table;
}

const Alphabet* AlphabetOf(Language language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageCount ? &TheTable().alphabets[index] : nullptr;
}

} // namespace

// The span views the table's own storage, which lasts as long as the program's statics, so callers
// may keep it.
std::span<const char32_t> CharsLookup::CharsForLanguage(Language language)
{
    const auto* alphabet = AlphabetOf(language);
    return alphabet ? std::span<const char32_t>(alphabet->letters) : std::span<const char32_t>();
}

bool CharsLookup::Contains(Language language, char32_t letter)
{
    const auto* alphabet = AlphabetOf(language);
    return alphabet && alphabet->codes.contains(letter);
}

// Use Contains first where an unknown letter is expected, since a miss here is logged as well as
// thrown.
std::uint8_t CharsLookup::GetByte(Language language, char32_t letter)
{
    if (const auto* alphabet = AlphabetOf(language)) {
        if (const auto found = alphabet->codes.find(letter); found != alphabet->codes.end()) return found->second;
    }
    auto message = fmt::format("Language {} does not contain letter '{}'", LanguageName(language),
                               Engine::EncodeUtf8(std::u32string_view(&letter, 1)));
    DescriptiveError::Log(message, "CharsLookup.GetByte");
    throw UnknownLetterError(message);
}

char32_t CharsLookup::GetChar(Language language, std::uint8_t code)
{
    const auto letters = CharsForLanguage(language);
    // Valid codes run from 0 to size - 1; an unknown language has size 0, so every code throws.
    if (code >= letters.size())
        throw UnknownLetterError(fmt::format("Language {} has no letter with code {}", LanguageName(language), code));
    return letters[code];
}

} // namespace Tamarind
