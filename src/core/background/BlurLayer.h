#pragma once
// BlurLayer: what an animated popup lays over the screen behind it, above the
// header and below the popups: the background's blur, a dark shade that also
// stops taps reaching the screen, and an overlay group for effects. The layer
// has no behaviour of its own (BackgroundView fades it), so it is its parts.

#include "engine/Ref.h"

namespace Tamarind::Engine {
class Blur;
class CanvasGroup;
class Node;
class RawImage;
} // namespace Tamarind::Engine

namespace Tamarind {

struct BlurLayer {
    Engine::Ref<Engine::Blur> blur;
    Engine::Ref<Engine::RawImage> shade;
    Engine::Ref<Engine::CanvasGroup> overlay;

    // A layer over the whole of parent, clear and letting taps through.
    static BlurLayer Create(Engine::Node& parent);
};

} // namespace Tamarind
