#pragma once
// ToggleSliderHandle: takes the drags that start on its object and does
// nothing with them, so dragging a switch's handle does not scroll the list
// the switch sits in.

#include "engine/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Tamarind::UI {

class ToggleSliderHandle : public Engine::Component,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {}
    void OnEndDrag(const Engine::PointerEventData&) override {}
};

} // namespace Tamarind::UI
