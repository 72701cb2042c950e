/*
 * Converts languages to their short names and back through one table, and tells which ones a
 * player may choose.
 */
#include "core/language/Language.h"

namespace Tamarind {
namespace {
// Must keep the order of Language, because position and enum value are converted into each other:
// "EN" stands at 7, the value of Language::EN.
constexpr std::array<std::string_view, LanguageCount> Names = {
    "AZ",  "BR",  "BU", "CH", "CS", "DA", "DE", "EN", "ES", "FI", "FR", "GR", "HR", "HU", "ID", "IT",
    "JPH", "JPK", "LT", "MA", "NL", "NO", "PL", "PT", "RO", "RU", "SE", "SK", "SL", "TR", "UK"};
}

std::string_view LanguageName(Language language)
{
    auto i = static_cast<std::size_t>(language);
    return i < Names.size() ? Names[i] : std::string_view{};
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    // The match is exact, so "en" finds nothing.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

bool IsOffered(Language language)
{
    auto i = static_cast<int>(language);
    return i >= 0 && i < LanguageCount && language != Language::CH && language != Language::JPH &&
           language != Language::JPK;
}

} // namespace Tamarind
