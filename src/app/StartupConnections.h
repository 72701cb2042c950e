#pragma once
// Connects the remote configuration, the A/B tests and the start-up tasks to
// the services this build has. What belongs to services that are not part
// of the game yet stays empty, and their steps fail or do nothing.

#include "engine/Signal.h"

#include <vector>

namespace Tamarind::Platform {
struct Services;
}
namespace Tamarind::Setup {
class GameLoader;
}

namespace Tamarind::App {

// Also forgets the configuration, the A/B registry and the hooks of an
// earlier game in this process.
void ConnectStartup(Setup::GameLoader& loader, Platform::Services& services,
                    std::vector<Engine::ScopedConnection>& connections);

} // namespace Tamarind::App
