#pragma once
// LoadingBar: the progress bar near the bottom of the screen while the game
// loads. It starts invisible and never takes a press; the loader fills and
// fades it, so the bar is only its parts.

#include "engine/Ref.h"

namespace Tamarind::Engine {
class CanvasGroup;
class Node;
class Slider;
} // namespace Tamarind::Engine

namespace Tamarind::Setup {

struct LoadingBar {
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::CanvasGroup> group;

    // A layer over the whole of parent holding the bar.
    static LoadingBar Create(Engine::Node& parent);
};

} // namespace Tamarind::Setup
