/*
 * Looks up a language's own name in a table indexed by enum value and returns it as a new string.
 */
#include "core/language/LanguageUtil.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Tamarind {

std::string LanguageUtil::GetNativeLanguageName(Language language)
{
    // Must keep the order of Language: EN has value 7 and finds the eighth entry, "English". CH,
    // JPH and JPK need their entries although IsOffered() refuses them, since leaving one out
    // would shift the names after it. Too few names would still compile and leave empty ones at
    // the end, so a new language needs its name added here along with LanguageCount.
    static constexpr std::array<std::string_view, LanguageCount> Names = {"Azərbaycanca", "Português Brasileiro",
                                                                          "Български",    "中文(zhong wen)",
                                                                          "Čeština",      "Dansk",
                                                                          "Deutsch",      "English",
                                                                          "Español",      "Suomi",
                                                                          "Français",     "Ελληνικά",
                                                                          "Hrvatski",     "Magyar",
                                                                          "Indonesia",    "Italiano",
                                                                          "にほんご",     "ニホンゴ",
                                                                          "Lietuvių",     "Bahasa Melayu",
                                                                          "Nederlands",   "Norsk",
                                                                          "Polski",       "Português",
                                                                          "Română",       "Русский",
                                                                          "Svenska",      "Slovenský",
                                                                          "Slovenščina",  "Türkçe",
                                                                          "Українська"};
    auto i = static_cast<std::size_t>(language);
    // Checked first because operator[] does no range check; value 31, one past the last language,
    // throws with a message ending in "language 31".
    if (i >= Names.size()) throw std::out_of_range("language: no native name for language " + std::to_string(i));
    return std::string(Names[i]);
}

} // namespace Tamarind
