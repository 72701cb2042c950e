#pragma once
// The system's warning that memory is short. The window program raises it
// on the main thread; the start-up loader frees unused assets on it.

#include "engine/Signal.h"

namespace Tamarind::Platform {

struct LowMemoryWarning {
    Engine::Signal<> Raised;
};

} // namespace Tamarind::Platform
