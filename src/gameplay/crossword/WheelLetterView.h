#pragma once
// WheelLetterView: one letter of the letter wheel, with its selection circle
// and its tone. Invisible until the drawer lets it come in; selected letters
// carry their place in the drag's selection.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WheelLetterView : public Engine::Component {
public:
    // The look at scale 1 (the wheel's letter scale applies on top).
    static constexpr float CircleSize = 150;
    static constexpr float LetterSize = 112;
    static constexpr float AppearSeconds = 0.3f;
    static constexpr float ArriveSeconds = 0.4f;
    static constexpr float MoveSeconds = 0.5f;

    // A letter with its selection circle, hidden and at parent's centre.
    static WheelLetterView& Create(Engine::Node& parent);

    // 0 when not selected, else the 1-based place in the current selection.
    int SelectionIndex() const { return selectionIndex; }
    void SetSelectionIndex(int value) { selectionIndex = value; }
    char32_t Letter() const { return letter; }
    // The letter's place on the circle, local to the wheel's centre.
    Engine::Vec2 TargetPosition() const { return targetPosition; }
    // The selection circle's colour: the location's, or orange without one.
    void SetSelectionColor(Engine::Color value) { selectionColor = value; }

    void OnCreated() override;
    void SetLetter(char32_t value);
    void SetPosition(Engine::Vec2 position) { targetPosition = position; }
    // Makes the letter visible, at once or fading and growing in while it
    // moves to its place.
    void SetAlpha(bool immediate);
    void MovePosition(Engine::Vec2 position, Engine::Ease ease);
    void ShowSelection(bool isSelect, int selectionIndex);
    void PlaySound(bool isSelect, int selectionIndex, bool clear);
    void Destroy();

    // Scene settings.
    Engine::Ref<Engine::Node> selectedObject;
    Engine::Ref<Engine::Label> text;

private:
    int selectionIndex = 0;
    char32_t letter = U' ';
    Engine::Vec2 targetPosition{};
    Engine::Color selectionColor = Engine::Color::Rgb(0xFFAB08);
};

} // namespace Tamarind::Gameplay
