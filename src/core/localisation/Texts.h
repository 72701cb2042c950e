#pragma once
// Texts by key name in a language, read from the built text tables
// ("Texts/<LANG>"). A key missing from a table falls back to English, and a
// key missing everywhere shows as its name, so nothing is ever blank.

#include "core/language/Language.h"

#include <string>
#include <string_view>

namespace Tamarind::Texts {

std::string Get(std::string_view key, Language language);
// Drops the tables read so far (after a resource change in tests).
void ClearCache();

} // namespace Tamarind::Texts
