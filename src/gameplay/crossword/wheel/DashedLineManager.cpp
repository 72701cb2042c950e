/*
 * Draws a polyline with a round marker on its last point. Create builds both nodes, OnShown finds
 * the Polyline, and SetLines replaces the whole path on each call. Until OnShown has run, SetLines
 * moves the marker but has no line to set.
 */
#include "gameplay/crossword/wheel/DashedLineManager.h"

#include "core/background/CanvasService.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"

namespace Tamarind::Gameplay {

using namespace Engine;

DashedLineManager& DashedLineManager::Create(Node& parent)
{
    auto& node = parent.AddChild("dashedLineManager");
    node.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& line = node.AddComponent<Polyline>();
    line.SetThickness(Thickness);
    line.SetColor(Theme::White.WithAlpha(0.85f));
    line.SetRaycastTarget(false);
    auto& end = node.AddChild("lineEnd");
    end.Rect().Place({0.5f, 0.5f}, {EndSize, EndSize});
    auto& marker = end.AddComponent<Image>();
    marker.SetSprite(Theme::CircleSprite);
    marker.SetColor(Theme::White);
    marker.SetRaycastTarget(false);
    auto& manager = node.AddComponent<DashedLineManager>();
    manager.lineEnd = end.Weak();
    return manager;
}

void DashedLineManager::OnShown()
{
    if (auto* line = GetComponent<Polyline>()) lineRenderer = line->Weak<Polyline>();
}

// Callers convert world positions with this before they pass them to SetLines.
Vec2 DashedLineManager::CanvasPoint(Vec2 world) { return CanvasService::WorldToCanvas(world); }

void DashedLineManager::SetLines(std::vector<Vec2> points)
{
    auto& rect = Rect();
    // The points are canvas coordinates, so a node that has moved, say with its parent, is put
    // back on the origin first.
    if (rect.Position() != Vec2{0, 0}) rect.SetPosition({0, 0});
    // Must come before the next line, which moves the points away. An empty path parks the marker
    // at NoEnd.
    if (auto* end = lineEnd.Get()) end->Rect().SetAnchoredPosition(points.empty() ? NoEnd : points.back());
    if (auto* line = lineRenderer.Get()) line->SetPoints(std::move(points));
}

} // namespace Tamarind::Gameplay
