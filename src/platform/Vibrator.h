#pragma once
// The phone's vibration.

#include <cstdint>
#include <memory>

namespace Tamarind::Platform {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    // Durations below zero are treated as zero.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

// This build's vibration; the desktop has none and logs each request.
std::unique_ptr<Vibrator> CreateVibrator();

} // namespace Tamarind::Platform
