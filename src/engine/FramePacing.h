#pragma once
// Frame pacing settings the frame loop follows: a target frame rate (-1 for
// the platform default), vertical sync, and the display's refresh rate as
// the window reports it.

namespace Tamarind::Engine {

struct FramePacing {
    static constexpr int PlatformDefault = -1;
    static inline int TargetFrameRate = PlatformDefault;
    static inline int VSyncCount = 1;
    static inline int DisplayRefreshRate = 60;
};

} // namespace Tamarind::Engine
