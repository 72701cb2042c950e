#pragma once
// ScrollView: a content node moved by dragging inside a viewport.
//
// The viewport (the view's own node unless set) gets a RectMask, so the
// content is clipped and only its visible part takes input. Released, the
// content glides on (inertia, slowing by DecelerationRate each second) and,
// when pulled past an edge, springs back (elastic; while dragging past an
// edge it moves less and less). NormalizedPosition is 0 at the left or
// bottom end and 1 at the right or top end. Frames run in OnLateUpdate on
// unscaled time, after the layout of the previous frame settled.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/input/PointerEvent.h"

namespace Tamarind::Engine {

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    static constexpr float DefaultElasticity = 0.1f;       // seconds of the spring back
    static constexpr float DefaultDecelerationRate = 0.135f; // velocity kept after one second
    // Below this speed (canvas units a second) inertia stops.
    static constexpr float StopSpeed = 1;
    // How fast the release velocity follows the drag (per second).
    static constexpr float VelocityFollowRate = 10;

    Node* Content() const { return content.Get(); }
    void SetContent(Node* node) { content = node ? node->Weak() : Ref<Node>(); }
    Node* Viewport() const;
    // The viewport is given a RectMask when it has none.
    void SetViewport(Node* node);

    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool on) { horizontal = on; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    Movement MovementType() const { return movement; }
    void SetMovementType(Movement m) { movement = m; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float seconds) { elasticity = seconds; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool on) { inertia = on; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float rate) { decelerationRate = Clamp01(rate); }

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    // How far the content lies past its edges (canvas units; 0 when inside).
    Vec2 OverstretchOffset() const { return Offset({}); }

    // The content moved, with the new normalized position.
    Signal<Vec2> OnValueChanged;

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnCreated() override { EnsureMask(); }
    void OnLateUpdate(float deltaTime) override;
    void OnHidden() override
    {
        dragging = false;
        velocity = {};
    }

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // The correction that brings the content, moved by delta, back inside.
    Vec2 Offset(Vec2 delta) const;
    Vec2 PointerInViewport(Vec2 canvasPoint) const;
    void SetContentPosition(Vec2 anchored);
    void EnsureMask();

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = DefaultElasticity;
    bool inertia = true;
    float decelerationRate = DefaultDecelerationRate;

    Vec2 velocity;
    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    bool hasPrevious = false;
};

} // namespace Tamarind::Engine
