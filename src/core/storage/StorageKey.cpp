#include "core/storage/StorageKey.h"

#include <fmt/format.h>

namespace Tamarind {

std::string FullKeyName(const std::string& name, bool languageSensitive, Language language, bool levelSensitive,
                        int level)
{
    std::string key = name;
    if (languageSensitive) {
        // A value outside the table still gets a name of its own: its number.
        auto member = LanguageName(language);
        key += '_';
        key += member.empty() ? std::to_string(static_cast<int>(language)) : std::string(member);
    }
    if (levelSensitive) key += fmt::format("_{}", level);
    return key;
}

} // namespace Tamarind
