/*
 * Stores the requested setting before logging it; no call here changes the system's real screen
 * sleep.
 */
#include "platform/desktop/LoggingScreenSleep.h"

#include "engine/Log.h"

namespace Tamarind::Platform {

void LoggingScreenSleep::SetNeverSleep(bool never)
{
    neverSleep = never;
    Engine::Log::Info(never ? "Screen sleep: never" : "Screen sleep: system setting");
}

std::unique_ptr<ScreenSleep> CreateScreenSleep() { return std::make_unique<LoggingScreenSleep>(); }

} // namespace Tamarind::Platform
