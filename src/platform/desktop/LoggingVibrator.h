#pragma once
// The desktop's vibration: it logs each request and remembers the last one
// for tests.

#include "platform/Vibrator.h"

#include <atomic>

namespace Tamarind::Platform {

class LoggingVibrator final : public Vibrator {
public:
    void Vibrate(std::int64_t milliseconds) override;
    int Count() const { return count; }
    std::int64_t LastMilliseconds() const { return last; }

private:
    std::atomic<int> count = 0;
    std::atomic<std::int64_t> last = 0;
};

} // namespace Tamarind::Platform
