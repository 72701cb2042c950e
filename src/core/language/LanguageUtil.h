#pragma once
// Each language's own name, as its button shows it.

#include "core/language/Language.h"

#include <string>

namespace Tamarind {

struct LanguageUtil {
    // Throws std::out_of_range naming "language" for a value outside the table.
    static std::string GetNativeLanguageName(Language language);
};

} // namespace Tamarind
