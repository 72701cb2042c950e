#pragma once
// Whether the screen may dim and sleep while the game is open: a board keeps
// it awake while the player thinks.

#include <memory>

namespace Tamarind::Platform {

class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;
    // true: never sleep; false: back to the system's own timeout.
    virtual void SetNeverSleep(bool never) = 0;
    virtual bool NeverSleep() const = 0;
};

// This build's screen sleep; the desktop logs the setting.
std::unique_ptr<ScreenSleep> CreateScreenSleep();

} // namespace Tamarind::Platform
