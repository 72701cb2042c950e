#pragma once
// The boolean flags of local storage, stored under their own names.

#include "core/storage/SKUtil.h"

namespace Tamarind {

struct GameFlags {
    static inline GameFlag GlobalABTestInitialized = SKUtil::CreateFlag("GlobalABTestInitialized", false, false, false);
    static inline GameFlag LanguageABTestInitialized =
        SKUtil::CreateFlag("LanguageABTestInitialized", false, false, false);
};

} // namespace Tamarind
