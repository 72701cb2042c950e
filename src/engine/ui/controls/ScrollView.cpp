/*
 * Moves a content node by writing its anchored position, from drags and from a per-frame update.
 * Bounds of content and view are compared in viewport space, and Offset turns them into the
 * correction that dragging, springing, clamping and the overstretch query share. A drag places the
 * content straight from the pointer, while OnLateUpdate measures the resulting velocity, and after
 * release the same update uses that velocity to glide or spring back. Moves made here pass through
 * SetContentPosition, which holds a switched-off axis still, and OnLateUpdate reports changes by
 * comparing positions between frames.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Tamarind::Engine {

namespace {

// How much of a pull past the edge moves the content (less the further it goes).
constexpr float RubberStrength = 0.55f;
// An elastic return closer than this (canvas units) lands on the edge.
constexpr float SettleDistance = 0.01f;

// Returns a reference, so one loop over 0 and 1 can read and write x and y alike.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0) return 0;
    float magnitude = (1 - 1 / (std::fabs(overStretching) * RubberStrength / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The floor keeps an elasticity of 0 from dividing by zero; the spring then returns almost at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the result has reached or crossed the target from the side it started on.
    if ((target - current > 0) == (result > target)) { // no overshoot
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

Node* ScrollView::Viewport() const
{
    if (auto* v = viewport.Get()) return v;
    return &GetNode();
}

void ScrollView::SetViewport(Node* node)
{
    // The former viewport keeps the RectMask it was given.
    viewport = node ? node->Weak() : Ref<Node>();
    if (IsActive()) EnsureMask();
}

void ScrollView::EnsureMask()
{
    Node* v = Viewport();
    if (!v->GetComponent<RectMask>()) v->AddComponent<RectMask>();
}

ScrollView::Bounds ScrollView::ViewBounds() const
{
    auto r = Viewport()->Rect().LocalRect();
    return {r.Min(), r.Max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const
{
    auto* c = content.Get();
    // Without content the bounds equal the view, so nothing counts as overstretched or hidden.
    if (!c) return ViewBounds();
    // Takes content-local points through world space into viewport space, so scale and rotation
    // between the two nodes are accounted for.
    auto m = Viewport()->Rect().WorldMatrix().Inverse() * c->Rect().WorldMatrix();
    auto r = c->Rect().LocalRect();
    // All four corners are needed, because under rotation any of them can be the extreme one.
    Vec2 corners[4] = {m.Apply(r.Min()), m.Apply(r.Max()), m.Apply({r.x, r.y + r.height}),
                       m.Apply({r.x + r.width, r.y})};
    Bounds b{corners[0], corners[0]};
    for (auto& p : corners) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view sits by its pivot, as if it were view-sized.
    auto view = ViewBounds();
    Vec2 pivot = c->Rect().Pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view of 0..500 and content at 100..400 with pivot 0.5, 200 is missing and the
        // bounds become 0..500, so centred content counts as at rest. With pivot 0 the rest
        // position is the left or bottom edge.
        float missing = (Axis(view.max, a) - Axis(view.min, a)) - (Axis(b.max, a) - Axis(b.min, a));
        if (missing > 0) {
            Axis(b.min, a) -= missing * Axis(pivot, a);
            Axis(b.max, a) += missing * (1 - Axis(pivot, a));
        }
    }
    return b;
}

Vec2 ScrollView::Offset(Vec2 delta) const
{
    Vec2 offset;
    if (movement == Movement::Unrestricted || !content) return offset;
    auto view = ViewBounds();
    auto b = ContentBounds();
    bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        float lo = Axis(b.min, a) + Axis(delta, a), hi = Axis(b.max, a) + Axis(delta, a);
        // Bounds are at least view-sized here, so a gap can open on one side at a time. For a view
        // of 0..500, content at 20..820 gives -20 and content at -400..400 gives +100.
        if (lo > Axis(view.min, a)) Axis(offset, a) = Axis(view.min, a) - lo;
        else if (hi < Axis(view.max, a)) Axis(offset, a) = Axis(view.max, a) - hi;
    }
    return offset;
}

Vec2 ScrollView::PointerInViewport(Vec2 canvasPoint) const { return Viewport()->Rect().WorldToLocal(canvasPoint); }

void ScrollView::SetContentPosition(Vec2 anchored)
{
    auto* c = content.Get();
    if (!c) return;
    Vec2 current = c->Rect().AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    // Leaving early on no change keeps a resting view from marking the scene dirty.
    if (anchored == current) return;
    c->Rect().SetAnchoredPosition(anchored);
    GetScene().MarkDirty();
}

// A press alone halts a glide, before the drag threshold is passed.
void ScrollView::OnInitializePotentialDrag(const PointerEventData&) { velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEventData& event)
{
    // With dragging left false, the OnDrag calls that follow are ignored.
    if (!content) return;
    dragging = true;
    velocity = {};
    // From the press, not from where the threshold was passed: the content stays under the finger.
    pointerStart = PointerInViewport(event.pressPosition);
    contentStart = content->Rect().AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& event)
{
    auto* c = content.Get();
    if (!dragging || !c) return;
    // Computed afresh from the drag's start rather than added up, so the edge resistance applied
    // below does not build up from event to event.
    Vec2 position = contentStart + (PointerInViewport(event.position) - pointerStart);
    Vec2 offset = Offset(position - c->Rect().AnchoredPosition());
    // This puts the content exactly on the edge; Elastic then gives back the damped part of the
    // pull. An offset of -100 in a view of 500 leaves the content about 49.5 past the edge.
    position += offset;
    if (movement == Movement::Elastic) {
        auto view = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view.max, a) - Axis(view.min, a));
    }
    SetContentPosition(position);
}

// The velocity stays, since OnLateUpdate continues the motion from it.
void ScrollView::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollView::OnLateUpdate(float)
{
    auto* c = content.Get();
    float dt = GetScene().Time().unscaledDeltaTime;
    // A zero step would also divide by zero in the drag velocity below.
    if (!c || dt <= 0) return;

    Vec2 offset = Offset({});
    if (!dragging && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = c->Rect().AnchoredPosition();
        bool enabled[2] = {horizontal, vertical};
        for (int a = 0; a < 2; ++a) {
            if (!enabled[a]) {
                Axis(velocity, a) = 0;
                continue;
            }
            float& v = Axis(velocity, a);
            // The spring takes precedence over inertia and works with inertia off. It inherits the
            // glide's velocity, so content that runs past an edge turns round smoothly.
            if (movement == Movement::Elastic && Axis(offset, a) != 0) {
                float target = Axis(position, a) + Axis(offset, a);
                float next = SmoothDamp(Axis(position, a), target, v, elasticity, dt);
                if (std::fabs(next - target) < SettleDistance) {
                    next = target;
                    v = 0;
                }
                Axis(position, a) = next;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // two half-second frames keep about 0.367 each, together 0.135.
                v *= std::pow(decelerationRate, dt);
                // Exponential decay never reaches zero by itself, and a leftover velocity would
                // keep this branch busy each frame.
                if (std::fabs(v) < StopSpeed) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        // Offset measures from where the content still is, so it is given the whole step of this
        // frame.
        if (movement == Movement::Clamped) position += Offset(position - c->Rect().AnchoredPosition());
        SetContentPosition(position);
    }

    Vec2 now = c->Rect().AnchoredPosition();
    // Tracked while dragging even without inertia: a paged view reads it at the release.
    if (dragging && hasPrevious) {
        Vec2 dragVelocity = (now - previousPosition) / dt;
        // At dt 0.02 the velocity moves a fifth of the way to the latest drag speed, which evens
        // out jittery input; the cap stops frames longer than 0.1 s from overshooting.
        velocity = Lerp(velocity, dragVelocity, std::min(1.0f, dt * VelocityFollowRate));
    }
    // The first update just records a position and emits nothing. A handler that moves the content
    // is reported on the next frame, because now was read before the call.
    if (hasPrevious && now != previousPosition) OnValueChanged.Emit(NormalizedPosition());
    previousPosition = now;
    hasPrevious = true;
}

Vec2 ScrollView::NormalizedPosition() const
{
    auto view = ViewBounds();
    auto b = ContentBounds();
    Vec2 result;
    for (int a = 0; a < 2; ++a) {
        // The length that does not fit in the view. With a view of 0..500 and content at -200..800
        // it is 500, and the position is 200 / 500 = 0.4.
        float hidden = (Axis(b.max, a) - Axis(b.min, a)) - (Axis(view.max, a) - Axis(view.min, a));
        if (hidden <= 0) Axis(result, a) = Axis(view.min, a) > Axis(b.min, a) ? 1.0f : 0.0f;
        else Axis(result, a) = (Axis(view.min, a) - Axis(b.min, a)) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 target)
{
    auto* c = content.Get();
    if (!c) return;
    auto view = ViewBounds();
    auto b = ContentBounds();
    Vec2 position = c->Rect().AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float hidden = (Axis(b.max, a) - Axis(b.min, a)) - (Axis(view.max, a) - Axis(view.min, a));
        // An axis whose content fits has nowhere to scroll and keeps its position.
        if (hidden <= 0) continue;
        // The inverse of NormalizedPosition: 0.4 with 500 hidden puts the content's minimum 200
        // before the view's. The target is not clamped, so values outside 0..1 land past an edge.
        float wantedMin = Axis(view.min, a) - Axis(target, a) * hidden;
        Axis(position, a) += wantedMin - Axis(b.min, a);
    }
    SetContentPosition(position);
    // Otherwise a running glide would carry the content away from the requested place.
    velocity = {};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

} // namespace Tamarind::Engine
