#pragma once
// The window program's frame loop: SDL events into the game's one input
// path, a frame, a draw when something changed, and frame pacing.

namespace Tamarind::App {

class GameApp;

// Runs until the window closes; returns the exit status.
int RunWindowLoop(GameApp& app);

} // namespace Tamarind::App
