#pragma once
// Whether the screen may dim and sleep while the game is open: a board keeps
// it awake while the player thinks. The desktop logs the setting; the window
// program may also hold off the screen saver.

#include <atomic>

namespace Tamarind::Platform {

class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;
    // true: never sleep; false: back to the system's own timeout.
    virtual void SetNeverSleep(bool never) = 0;
    virtual bool NeverSleep() const = 0;
};

class LoggingScreenSleep final : public ScreenSleep {
public:
    void SetNeverSleep(bool never) override;
    bool NeverSleep() const override { return neverSleep; }

private:
    std::atomic<bool> neverSleep = false;
};

} // namespace Tamarind::Platform
