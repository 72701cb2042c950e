#pragma once
// Builds the game's scene: the canvases, the background, the navigation
// roots with every screen and popup, the general close button, the
// loader's progress bar and the services' objects. The window program, the
// driver and the tests all play this same scene.

#include "engine/Ref.h"

namespace Tamarind::Engine {
class Node;
class Scene;
} // namespace Tamarind::Engine

namespace Tamarind::Setup {
class GameLoader;
}
namespace Tamarind::UI {
class UINavigation;
}

namespace Tamarind::App {

struct BuiltScene {
    Engine::Ref<Engine::Node> defaultCanvas;
    Engine::Ref<Engine::Node> uiCanvas;
    Engine::Ref<UI::UINavigation> navigation;
    Engine::Ref<Setup::GameLoader> loader;
};

// Builds everything under the scene's root. The loader starts on the first frame.
BuiltScene BuildScene(Engine::Scene& scene);

} // namespace Tamarind::App
