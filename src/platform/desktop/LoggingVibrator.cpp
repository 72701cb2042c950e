/*
 * Counts and logs vibration requests without moving any hardware.
 */
#include "platform/desktop/LoggingVibrator.h"

#include "engine/Log.h"

#include <algorithm>

namespace Tamarind::Platform {

void LoggingVibrator::Vibrate(std::int64_t milliseconds)
{
    // A negative duration is recorded and logged as 0, yet still counts.
    milliseconds = std::max<std::int64_t>(milliseconds, 0);
    last = milliseconds;
    ++count;
    Engine::Log::Info("Vibrate {} ms", milliseconds);
}

std::unique_ptr<Vibrator> CreateVibrator() { return std::make_unique<LoggingVibrator>(); }

} // namespace Tamarind::Platform
