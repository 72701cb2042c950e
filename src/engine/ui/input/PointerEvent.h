#pragma once
// What a pointer handler is told, and the handler interfaces.
//
// A component takes an event by deriving from the matching interface. The
// event system looks from the node that was hit towards the root and gives
// the event to the first node with a component that handles it (to every
// such component on that node), so a label inside a button does not swallow
// the button's press.

#include "engine/Math.h"
#include "engine/Ref.h"

#include <string_view>

namespace Tamarind::Engine {

class Node;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;      // canvas units, now
    Vec2 delta;         // canvas units, since the pointer's previous event
    Vec2 pressPosition; // canvas units, where the pointer went down
    bool dragging = false;
    // Whether a release here still counts as a click (false once it moved past the threshold).
    bool eligibleForClick = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the node that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and release on the same handler without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Told at the press when this node would take a drag of it (a moving list stops).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The one selected object receives text input; a press elsewhere deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    // UTF-8 as typed; "\b" is a backspace.
    virtual void OnTextInput(std::string_view utf8) = 0;
};

} // namespace Tamarind::Engine
