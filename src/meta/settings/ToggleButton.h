#pragma once
// ToggleButton: an on/off switch, a rounded track with a round knob. A tap
// flips it and tells its listeners the new state; SetValue shows a state
// without telling anyone (the stored value at an opening). The knob slides
// between two anchors and the track changes colour, both over SlideSeconds;
// a new change stops the running slide where it is and heads for the new end.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tamarind::Engine {
class Button;
class Image;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ToggleButton : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.2f;
    static constexpr Engine::Vec2 Size{190, 100};
    // Both colours until the scene sets them.
    static constexpr Engine::Color DefaultColor{0.2169811f, 0.2169811f, 0.2169811f, 1};

    // Scene parts.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;       // the track
    Engine::Ref<Engine::Image> buttonImage; // the knob
    Engine::Ref<Engine::Node> onPosition;
    Engine::Ref<Engine::Node> offPosition;
    Engine::Color onColor = DefaultColor;
    Engine::Color offColor = DefaultColor;

    // A switch named name in parent, at position, green when on.
    static ToggleButton& Create(Engine::Node& parent, const std::string& name, Engine::Vec2 position = {});

    void OnStarted() override;
    void OnDestroyed() override;

    void SetValue(bool value);
    bool Value() const { return current; }
    // The listener receives the new state after each tap.
    std::uint64_t AddValueListener(std::function<void(bool)> listener);
    void RemoveValueListener(std::uint64_t listener);

    void OnTap();

private:
    bool current = false;
    Engine::Tween knobTween;
    Engine::Tween colorTween;
    Engine::Signal<bool> valueChanged;
    Engine::ScopedConnection tapConnection;
};

} // namespace Tamarind::UI
