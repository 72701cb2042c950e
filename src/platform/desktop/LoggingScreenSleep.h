#pragma once
// The desktop's screen sleep: it logs the setting and keeps it for tests.

#include "platform/ScreenSleep.h"

#include <atomic>

namespace Tamarind::Platform {

class LoggingScreenSleep final : public ScreenSleep {
public:
    void SetNeverSleep(bool never) override;
    bool NeverSleep() const override { return neverSleep; }

private:
    std::atomic<bool> neverSleep = false;
};

} // namespace Tamarind::Platform
