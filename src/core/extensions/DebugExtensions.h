#pragma once
// A one-line timing mark for finding slow steps: "tag - seconds", the game
// time since start.

#include <string_view>

namespace Tamarind::Extensions {

struct DebugExtensions {
    static void TrackExecutionTime(std::string_view tagName);
};

} // namespace Tamarind::Extensions
