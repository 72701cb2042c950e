/*
 * Stores the requested setting and logs it on each call, changed or not.
 */
#include "platform/ScreenSleep.h"

#include "engine/Log.h"

namespace Tamarind::Platform {

void LoggingScreenSleep::SetNeverSleep(bool never)
{
    neverSleep = never;
    Engine::Log::Info(never ? "Screen sleep: never" : "Screen sleep: system setting");
}

} // namespace Tamarind::Platform
