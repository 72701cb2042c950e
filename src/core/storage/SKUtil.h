#pragma once
// Makes the keys of the catalogues. A per-level key is always per language as
// well: the level part follows the language part in its name.

#include "core/storage/GameFlag.h"
#include "core/storage/StorageKey.h"

#include <string>
#include <type_traits>

namespace Tamarind {

struct SKUtil {
    template <class T>
    static StorageKey<T> CreateKey(std::string name, std::type_identity_t<T> defaultValue, bool isLanguageSensitive,
                                   bool isLevelSensitive)
    {
        return StorageKey<T>(std::move(name), std::move(defaultValue), isLanguageSensitive || isLevelSensitive,
                             isLevelSensitive);
    }
    static GameFlag CreateFlag(std::string name, bool defaultValue, bool isLanguageSensitive, bool isLevelSensitive)
    {
        return GameFlag(std::move(name), defaultValue, isLanguageSensitive || isLevelSensitive, isLevelSensitive);
    }
};

} // namespace Tamarind
