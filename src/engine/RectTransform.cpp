/*
 * Computes rectangles and matrices from the anchors on every call; nothing is cached, so a change
 * to a parent needs no update of its children. LocalRect asks the parent's LocalRect and so
 * recurses up to the root, and LocalPosition builds on the same parent rectangle. WorldMatrix
 * multiplies the local matrices up the tree, and the canvas conversions and bounds rest on it.
 * Deep trees make these calls costly, so keep a result that is used repeatedly.
 */
#include "engine/RectTransform.h"

#include "engine/Node.h"
#include "engine/Scene.h"

#include <cmath>

namespace Tamarind::Engine {

Affine Affine::Inverse() const
{
    float det = a * d - b * c;
    // A map flattened by zero scale has no inverse; the identity is returned instead.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Example: scale 2 with tx = 10 gives ia = 0.5 and a new tx of -5, so 14 maps back to 0.5 * 14
    // - 5 = 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}
// The length of the mapped x axis, so a mirrored axis still reads as positive.
float Affine::ScaleX() const { return std::sqrt(a * a + b * b); }
float Affine::ScaleY() const { return std::sqrt(c * c + d * d); }
float Affine::RotationDegrees() const { return std::atan2(b, a) * 180.0f / Pi; }

void RectTransform::Changed() { node.GetScene().MarkDirty(); }

RectTransform& RectTransform::Stretch(float inset)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    // In a parent 200 wide, inset 10 gives 200 - 20 = 180. The pivot is kept, and the margins are
    // equal when it is centred.
    sizeDelta = {-2 * inset, -2 * inset};
    Changed();
    return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pv)
{
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pv;
    Changed();
    return *this;
}

static Rect ParentRect(const Node& node)
{
    auto* parent = node.Parent();
    return parent ? parent->Rect().LocalRect() : Rect{};
}

RectTransform& RectTransform::SetSize(Vec2 size)
{
    auto p = ParentRect(node);
    Vec2 span{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height};
    // Example: a parent 400 wide with anchors 0.25 and 0.75 spans 200, so size 300 stores 100.
    // With separated anchors the size still follows later changes of the parent.
    sizeDelta = size - span;
    Changed();
    return *this;
}

Rect RectTransform::LocalRect() const
{
    if (isRoot) return {-pivot.x * rootRect.width, -pivot.y * rootRect.height, rootRect.width, rootRect.height};
    auto p = ParentRect(node);
    Vec2 size{(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x,
              (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const
{
    if (isRoot) return {rootRect.x + pivot.x * rootRect.width, rootRect.y + pivot.y * rootRect.height};
    auto p = ParentRect(node);
    // p.x is already relative to the parent's pivot: for width 200 and pivot 0.5 it is -100, so
    // both anchors at 1 and an offset of -20 give 80.
    Vec2 amin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 amax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    return {amin.x + (amax.x - amin.x) * pivot.x + anchoredPosition.x,
            amin.y + (amax.y - amin.y) * pivot.y + anchoredPosition.y};
}

Affine RectTransform::LocalMatrix() const
{
    auto pos = LocalPosition();
    float rad = rotationZ * Pi / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scales first, then rotates: at 90 degrees with scale 2, the x axis maps to (0, 2).
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, pos.x, pos.y};
}

Affine RectTransform::WorldMatrix() const
{
    auto m = LocalMatrix();
    // Each ancestor multiplies from the left, so its map applies after those below it.
    for (auto* p = node.Parent(); p; p = p->Parent()) m = p->Rect().LocalMatrix() * m;
    return m;
}

Vec2 RectTransform::Position() const { return WorldMatrix().Apply({0, 0}); }

void RectTransform::SetPosition(Vec2 canvasPoint)
{
    auto* parent = node.Parent();
    Vec2 target = parent ? parent->Rect().WorldToLocal(canvasPoint) : canvasPoint;
    // The anchored position enters LocalPosition as a plain sum, so adding the difference lands on
    // the target with the anchors unchanged.
    anchoredPosition += target - LocalPosition();
    Changed();
}

Vec2 RectTransform::WorldToLocal(Vec2 canvasPoint) const { return WorldMatrix().Inverse().Apply(canvasPoint); }

Rect RectTransform::WorldBounds() const
{
    auto m = WorldMatrix();
    auto r = LocalRect();
    // Under rotation any corner can be the extreme one, so all four are mapped.
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                       m.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace Tamarind::Engine
