#pragma once
// VibrationService: makes the phone vibrate (the lucky wheel ticks with it).
// Never fails towards its caller: without a vibrator, or when the call fails,
// nothing happens.

#include <cstdint>

namespace Tamarind {

struct VibrationService {
    static void Vibrate(std::int64_t milliseconds) noexcept;
};

} // namespace Tamarind
