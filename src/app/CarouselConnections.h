#pragma once
// Connects the menu's tip carousel to those who feed it (the start-up on a
// first launch, the menu each time it is drawn, each change of language) and
// its sign-in card to the sign-in screen; and lets the album and the location
// popup drop the pictures nothing shows any more.

#include "engine/Signal.h"

#include <functional>
#include <vector>

namespace Tamarind::Setup {
class GameLoader;
}

namespace Tamarind::App {

// The hooks it sets are emptied by RunState::Reset, the signals' connections
// go with connections.
void ConnectCarousel(Setup::GameLoader& loader, std::function<void()> unloadUnusedPictures,
                     std::vector<Engine::ScopedConnection>& connections);

} // namespace Tamarind::App
