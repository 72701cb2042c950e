#pragma once
// Connects the progress strip to the world tour's splash: the strip asks
// whether a splash is due and for the country or location splash, which
// this opens and starts.

#include "engine/Signal.h"

#include <vector>

namespace Tamarind::App {

// The hooks it sets are emptied by RunState::Reset, the signals' connections
// go with connections.
void ConnectTour(std::vector<Engine::ScopedConnection>& connections);

} // namespace Tamarind::App
