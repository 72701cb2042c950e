#pragma once
// Slider: a value from 0 to 1 set by pressing or dragging along the slider's
// rectangle. The fill node's anchors stretch from the start to the value and
// the handle node's anchors sit at the value, so both follow any size.

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/PointerEvent.h"

namespace Tamarind::Engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value; }
    // Clamped to 0..1; OnValueChanged when it changes and notify is set.
    void SetValue(float v, bool notify = true);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction d)
    {
        direction = d;
        Place();
    }

    void SetFillRect(Node* fill)
    {
        fillRect = fill ? fill->Weak() : Ref<Node>();
        Place();
    }
    void SetHandleRect(Node* handle)
    {
        handleRect = handle ? handle->Weak() : Ref<Node>();
        Place();
    }

    Signal<float> OnValueChanged;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void SetFromPointer(Vec2 canvasPoint);
    void Place();
    bool Horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value = 0;
    Direction direction = Direction::LeftToRight;
    Ref<Node> fillRect;
    Ref<Node> handleRect;
};

} // namespace Tamarind::Engine
