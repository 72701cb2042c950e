#pragma once
// Connects the boards to the rooms above them: the campaign screen's course
// to the menu's locks, its header and the level-start popups, the letter
// tiles to the sun, and the board's wheel button to the wheel; and the sun
// to the brilliance score. The boards know none of these, nor the menu the
// scores.

#include "engine/Signal.h"

#include <vector>

namespace Tamarind::App {

// The hooks it sets are emptied by RunState::Reset, the signals' connections
// go with connections.
void ConnectGameplay(std::vector<Engine::ScopedConnection>& connections);

} // namespace Tamarind::App
