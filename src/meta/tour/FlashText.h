#pragma once
// FlashText: a name on the splash, drawn twice (a soft dark copy under the
// light one) so it stays readable on any photograph, fading in as one.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"

#include <string>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class FlashText : public TamBehaviour {
public:
    static constexpr float FadeInSeconds = 1.5f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float ShadowShift = 6;

    // An empty, transparent name of that size centred on at (a splash place).
    static FlashText& Create(Engine::Node& at, float size);

    // Scene parts.
    Engine::Ref<Engine::Label> text;       // the one read
    Engine::Ref<Engine::Label> secondText; // its shadow

    // Both labels take t and fade in.
    void FadeIn(const std::string& t);
    // Fades out and then goes.
    void FadeOut();
    void SetPosition(Engine::Vec2 canvasPosition);
};

} // namespace Tamarind::UI
