#pragma once
// Polyline: a thick line through points of the node's space, drawn as one
// strip of triangles with mitred joints (the selection line over a board).

#include "engine/ui/Graphic.h"

#include <vector>

namespace Tamarind::Engine {

class Polyline : public Graphic {
public:
    // Joints sharper than this are bevelled, so a turn back does not spike.
    static constexpr float MiterLimit = 2.5f;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> p)
    {
        points = std::move(p);
        MarkDirty();
    }
    void AddPoint(Vec2 p)
    {
        points.push_back(p);
        MarkDirty();
    }
    void Clear()
    {
        points.clear();
        MarkDirty();
    }
    float Thickness() const { return thickness; }
    void SetThickness(float t)
    {
        thickness = t;
        MarkDirty();
    }

    void Draw(DrawList& list) override;

private:
    std::vector<Vec2> points;
    float thickness = 20;
};

} // namespace Tamarind::Engine
