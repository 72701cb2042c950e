#pragma once
// Connects what the game reports to analytics at start-up and in the
// background: the tracking-permission request, the attribution service's
// user id, the A/B test draws and the levelset downloads. The boards call
// Tracking and GameplayStats themselves.

#include "engine/Signal.h"

#include <vector>

namespace Tamarind::Platform {
struct Services;
}
namespace Tamarind::Setup {
class GameLoader;
}

namespace Tamarind::App {

// Part of ConnectStartup, after it has cleared the start-up hooks.
void ConnectAnalytics(Setup::GameLoader& loader, Platform::Services& services,
                      std::vector<Engine::ScopedConnection>& connections);

} // namespace Tamarind::App
