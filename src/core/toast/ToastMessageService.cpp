/*
 * Turns a named position into a world height, builds a new toast with the template and starts its
 * message. Show only works out the height; ShowRaw does the rest and can be called directly with
 * any height.
 */
#include "core/toast/ToastMessageService.h"

#include "core/background/CanvasService.h"
#include "core/toast/ToastMessageGlobal.h"
#include "engine/Node.h"

namespace Tamarind {

using namespace Engine;

void ToastMessageService::Show(std::string message, float duration, std::function<void()> action,
                               ToastPosition position)
{
    auto* canvas = CanvasService::Find();
    // Without a canvas the half-height is taken as 5 world units, so Top is 0.75 * 5 = 3.75,
    // Bottom -3.75 and Middle 0.
    float edge = canvas ? canvas->WorldEdge.y : 5.0f;
    float y = 0;
    if (position == ToastPosition::Top) y = EdgeFactor * edge;
    else if (position == ToastPosition::Bottom) y = -EdgeFactor * edge;
    ShowRaw(std::move(message), duration, std::move(action), y);
}

void ToastMessageService::ShowRaw(std::string message, float duration, std::function<void()> action,
                                  float toastPosition)
{
    // Without a template nothing is shown and the action is not called.
    if (!toastTemplate) return;
    Node* parent = uiCanvas.Get() ? uiCanvas.Get() : &GetNode();
    ToastMessageGlobal& toast = toastTemplate(*parent);
    toast.Message(std::move(message), duration, std::move(action));
    toast.Rect().SetPosition(CanvasService::WorldToCanvas({0, toastPosition}));
}

} // namespace Tamarind
