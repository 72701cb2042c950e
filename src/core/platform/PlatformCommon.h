#pragma once
// PlatformCommon: the screen-sleep setting while a board is open, and scene
// paths for developer messages.

#include <string>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind {

struct PlatformCommon {
    // The screen does not dim while the player thinks.
    static void ScreenNeverSleep();
    // Back to the system's own timeout.
    static void ResetScreenSleepSetting();
    // "/" before each name, from the top object down: a Label under Button
    // under Canvas gives "/Canvas/Button/Label". The scene's own root is not
    // an object of the game and is left out.
    static std::string GetFullPath(const Engine::Node& source);
};

} // namespace Tamarind
