#pragma once
// A boolean key read and written as a flag (LS::HasFlag, LS::SetFlag): no
// listener hears of it.

#include "core/storage/StorageKey.h"

namespace Tamarind {

class GameFlag : public StorageKey<bool> {
public:
    using StorageKey<bool>::StorageKey;
};

} // namespace Tamarind
