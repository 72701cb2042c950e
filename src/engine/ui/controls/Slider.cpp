/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and handle nodes. Pointer
 * presses and drags are turned into a fraction of the slider's rectangle and go through SetValue,
 * which places the nodes before it notifies, so listeners see the new layout.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace Tamarind::Engine {

void Slider::SetValue(float v, bool notify)
{
    v = Clamp01(v);
    if (v == value) return;
    value = v;
    Place();
    if (notify) OnValueChanged.Emit(value);
}

void Slider::Place()
{
    int axis = Horizontal() ? 0 : 1;
    // Replaces the sliding axis of a vector and leaves the cross axis as it was.
    auto along = [axis](Vec2 v, float t) {
        (axis == 0 ? v.x : v.y) = t;
        return v;
    };
    if (auto* fill = fillRect.Get()) {
        auto& r = fill->Rect();
        Vec2 min = r.AnchorMin(), max = r.AnchorMax();
        // A reversed slider fills from the far end: value 0.3 spans anchors 0.7 to 1.
        if (Reversed()) r.SetAnchors(along(min, 1 - value), along(max, 1));
        else r.SetAnchors(along(min, 0), along(max, value));
        // The fill spans exactly its anchors along the axis.
        Vec2 size = r.SizeDelta(), pos = r.AnchoredPosition();
        r.SetSizeDelta(along(size, 0)).SetAnchoredPosition(along(pos, 0));
    }
    if (auto* handle = handleRect.Get()) {
        auto& r = handle->Rect();
        float t = Reversed() ? 1 - value : value;
        Vec2 pos = r.AnchoredPosition();
        r.SetAnchors(along(r.AnchorMin(), t), along(r.AnchorMax(), t)).SetAnchoredPosition(along(pos, 0));
    }
    if (IsActive()) GetScene().MarkDirty();
}

void Slider::SetFromPointer(Vec2 canvasPoint)
{
    auto local = Rect().WorldToLocal(canvasPoint);
    auto r = Rect().LocalRect();
    // A rectangle without extent yields 0 instead of dividing by zero.
    float t =
        Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = Clamp01(t);
    SetValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event)
{
    if (IsInteractable()) SetFromPointer(event.position);
}

} // namespace Tamarind::Engine
