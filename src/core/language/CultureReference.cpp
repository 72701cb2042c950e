/*
 * Maps a language to a culture tag and changes the case of UTF-8 text by that culture's rules
 * through ICU. CultureReference supplies the tag, TextInfo keeps it, and ToUpper() and ToLower()
 * pass it to Cased(), which makes the locale at each call.
 */
#include "core/language/CultureReference.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

namespace Tamarind {
namespace {

enum class Casing { Upper, Lower };

std::string Cased(std::string_view text, const std::string& culture, Casing casing)
{
    UErrorCode status = U_ZERO_ERROR;
    auto locale = icu::Locale::forLanguageTag(culture, status);
    // A tag ICU rejects falls back to the root locale, whose casing has no language-specific
    // rules: "i" becomes a plain "I".
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (casing == Casing::Upper) unicode.toUpper(locale);
    else unicode.toLower(locale);
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace

std::string TextInfo::ToUpper(std::string_view text) const { return Cased(text, cultureName, Casing::Upper); }
std::string TextInfo::ToLower(std::string_view text) const { return Cased(text, cultureName, Casing::Lower); }

std::string CultureReference::CultureName(Language language)
{
    // Indexed by the value of Language, so the order must match the enum; JPH and JPK share "ja".
    static constexpr std::array<std::string_view, LanguageCount> Cultures = {
        "az-Latn", "pt-BR", "bg", "zh-Hans", "cs", "da", "de", "en-US", "es-ES", "fi", "fr",
        "el-GR",   "hr",    "hu", "id",      "it", "ja", "ja", "lt",    "ms",    "nl", "nn",
        "pl",      "pt-PT", "ro", "ru",      "sv", "sk", "sl", "tr",    "uk"};
    auto i = static_cast<std::size_t>(language);
    return std::string(i < Cultures.size() ? Cultures[i] : "en-US");
}

TextInfo CultureReference::GetTextInfo() { return GetTextInfo(LS::Get(SKe::Language)); }

} // namespace Tamarind
