#pragma once
// The culture whose casing rules capitalise each language's texts: Turkish
// and Azerbaijani upper-case "i" to a dotted capital, Greek drops its accents
// in capitals, and so on, as the Unicode casing data says.

#include "core/language/Language.h"

#include <string>
#include <string_view>

namespace Tamarind {

// The casing rules of one culture, by its language tag ("tr", "az-Latn").
class TextInfo {
public:
    explicit TextInfo(std::string cultureName) : cultureName(std::move(cultureName)) {}
    const std::string& CultureName() const { return cultureName; }
    // UTF-8 in and out; ill-formed input is cased as far as it can be read.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

private:
    std::string cultureName;
};

struct CultureReference {
    // The language's culture; "en-US" for a value outside the table.
    static std::string CultureName(Language language);
    static TextInfo GetTextInfo(Language language) { return TextInfo(CultureName(language)); }
    // The same for the stored language.
    static TextInfo GetTextInfo();
};

} // namespace Tamarind
