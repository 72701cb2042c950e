/*
 * Turns quit requests into a flag; exchange makes only the first one log.
 */
#include "platform/desktop/QuitFlag.h"

#include "engine/Log.h"

namespace Tamarind::Platform {

void QuitFlag::Quit()
{
    if (!requested.exchange(true)) Engine::Log::Info("The game asked to quit.");
}

std::unique_ptr<AppQuit> CreateAppQuit() { return std::make_unique<QuitFlag>(); }

} // namespace Tamarind::Platform
