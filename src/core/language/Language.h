#pragma once
// The language table of the whole game. Member names are path segments and
// key suffixes (storage keys, resources, configuration sections, level files,
// cloud paths), so they never change.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tamarind {

enum class Language : std::uint8_t {
    AZ = 0,
    BR,
    BU,
    CH,
    CS,
    DA,
    DE,
    EN,
    ES,
    FI,
    FR,
    GR,
    HR,
    HU,
    ID,
    IT,
    JPH,
    JPK,
    LT,
    MA,
    NL,
    NO,
    PL,
    PT,
    RO,
    RU,
    SE,
    SK,
    SL,
    TR,
    UK
};

constexpr int LanguageCount = 31;

// "EN" for Language::EN; "" for a value outside the table.
std::string_view LanguageName(Language language);
// The member of a name ("EN"), if there is one.
std::optional<Language> ParseLanguage(std::string_view name);
// The 28 languages a player may choose (CH, JPH and JPK never are).
bool IsOffered(Language language);

} // namespace Tamarind
