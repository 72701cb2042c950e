#pragma once
// RectTransform: the placement of a node inside its parent's rectangle.
//
// Every node has one. Anchors are fractions of the parent's rectangle; the
// size is the anchored span plus sizeDelta; the pivot is the point of the
// node's own rectangle that sits at the anchored position. Units are canvas
// units (1125 x 2436 at the reference size), y up. Rotation is about z, in
// degrees, about the pivot; scale too.

#include "engine/Math.h"

namespace Tamarind::Engine {

class Node;

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    float ScaleX() const;
    float ScaleY() const;
    float RotationDegrees() const;
};

class RectTransform {
public:
    explicit RectTransform(Node& owner) : node(owner) {}

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec3 LocalScale() const { return localScale; }
    float LocalRotationZ() const { return rotationZ; }

    RectTransform& SetAnchorMin(Vec2 v)
    {
        anchorMin = v;
        Changed();
        return *this;
    }
    RectTransform& SetAnchorMax(Vec2 v)
    {
        anchorMax = v;
        Changed();
        return *this;
    }
    RectTransform& SetAnchors(Vec2 min, Vec2 max)
    {
        anchorMin = min;
        anchorMax = max;
        Changed();
        return *this;
    }
    RectTransform& SetPivot(Vec2 v)
    {
        pivot = v;
        Changed();
        return *this;
    }
    RectTransform& SetAnchoredPosition(Vec2 v)
    {
        anchoredPosition = v;
        Changed();
        return *this;
    }
    RectTransform& SetSizeDelta(Vec2 v)
    {
        sizeDelta = v;
        Changed();
        return *this;
    }
    RectTransform& SetLocalScale(Vec3 v)
    {
        localScale = v;
        Changed();
        return *this;
    }
    RectTransform& SetLocalScale(float s)
    {
        localScale = {s, s, s};
        Changed();
        return *this;
    }
    RectTransform& SetLocalRotationZ(float degrees)
    {
        rotationZ = degrees;
        Changed();
        return *this;
    }

    // Anchors at both corners of the parent, no offsets: fills the parent.
    RectTransform& Stretch(float inset = 0);
    // Anchors and pivot at one point of the parent, with a fixed size.
    RectTransform& Place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
    // Sets the size along one axis keeping anchors (sizeDelta adjusted).
    RectTransform& SetSize(Vec2 size);

    // The node's rectangle in its own space (origin at the pivot).
    Rect LocalRect() const;
    Vec2 Size() const
    {
        auto r = LocalRect();
        return {r.width, r.height};
    }
    // Position of the pivot in the parent's space.
    Vec2 LocalPosition() const;
    // Parent space from own space.
    Affine LocalMatrix() const;
    // Canvas (world) space from own space.
    Affine WorldMatrix() const;
    // Position of the pivot in canvas space; SetPosition moves it there.
    Vec2 Position() const;
    void SetPosition(Vec2 canvasPoint);
    Vec2 WorldToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToWorld(Vec2 localPoint) const { return WorldMatrix().Apply(localPoint); }
    // Axis-aligned bounds of the rectangle in canvas space.
    Rect WorldBounds() const;

    // The root's rectangle is set by the canvas, not by anchors.
    void SetRootRect(Rect r)
    {
        rootRect = r;
        isRoot = true;
        Changed();
    }

private:
    // A moved or resized node needs a new frame drawn.
    void Changed();
    Node& node;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{}, sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float rotationZ = 0;
    bool isRoot = false;
    Rect rootRect{};
};

} // namespace Tamarind::Engine
