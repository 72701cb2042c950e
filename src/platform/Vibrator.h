#pragma once
// The phone's vibration. The desktop has none: it logs each request and
// remembers the last one for tests.

#include <atomic>
#include <cstdint>

namespace Tamarind::Platform {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    // Durations below zero are treated as zero.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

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
