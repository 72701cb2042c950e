#pragma once
// A storage key seen without its value type.

#include "core/language/Language.h"

#include <any>
#include <string>
#include <typeindex>

namespace Tamarind {

class IStorageKey {
public:
    virtual ~IStorageKey() = default;
    virtual std::any DefaultValueAsObject() const = 0;
    // The full stored name for the current language and level.
    virtual std::string Key() const = 0;
    virtual std::type_index Type() const = 0;
    virtual bool IsLanguageSensitive() const = 0;
    virtual std::string KeyByLanguage(Language language) const = 0;
};

} // namespace Tamarind
