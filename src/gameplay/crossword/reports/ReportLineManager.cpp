/*
 * Draws the report wheel's line and the dot at its end. DrawLines orders the selected letters'
 * positions and adds the finger; SetLines passes the points to the polyline and puts the dot on
 * the last one. Both nodes sit at the wheel's centre, so letter positions can be used as points
 * unchanged.
 */
#include "gameplay/crossword/reports/ReportLineManager.h"

#include "content/tour/GameplayColorMap.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "gameplay/crossword/WheelLetterView.h"

#include <algorithm>

namespace Tamarind::Gameplay {

using namespace Engine;

ReportLineManager& ReportLineManager::Create(Node& center)
{
    auto& node = center.AddChild("ReportLineManager");
    node.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& line = node.AddComponent<Polyline>();
    line.SetThickness(Thickness);
    line.SetRaycastTarget(false);
    auto& end = node.AddChild("lineEnd");
    end.Rect().Place({0.5f, 0.5f}, {EndSize, EndSize});
    auto& dot = end.AddComponent<Image>();
    dot.SetSprite(Theme::CircleSprite);
    dot.SetRaycastTarget(false);
    // Under the letters, which are added after it.
    node.SetSiblingIndex(0);
    auto& manager = node.AddComponent<ReportLineManager>();
    manager.lineRenderer = line.Weak<Polyline>();
    manager.lineEnd = dot.Weak<Image>();
    return manager;
}

void ReportLineManager::OnStarted()
{
    // Starts with the line empty and the dot hidden.
    SetLines({});
    TamBehaviour::OnStarted();
}

void ReportLineManager::DrawLines(Vec2 dragPosition, const std::vector<WheelLetterView*>& selectedLetters)
{
    std::vector<Vec2> points;
    if (!selectedLetters.empty()) {
        points.resize(selectedLetters.size());
        for (auto* letter : selectedLetters) {
            // Selection indexes count from 1 and slots from 0, so letters 1, 2, 3 fill slots 0, 1,
            // 2, in whatever order they are listed. An index of 0 is treated as 1, and one past
            // the end is skipped.
            auto at = static_cast<std::size_t>(std::max(1, letter->SelectionIndex()) - 1);
            if (at < points.size()) points[at] = letter->Rect().AnchoredPosition();
        }
        // The finger comes last, so even a single letter gives a line of two points.
        points.push_back(dragPosition);
    }
    SetLines(std::move(points));
}

void ReportLineManager::SetLines(std::vector<Vec2> points)
{
    // Repeated empty calls are skipped, but not the first one: drawn is still false then, and the
    // dot has to be hidden. A line with points is redrawn each time, as the finger may have moved.
    if (points.empty() && empty && drawn) return;
    drawn = true;
    empty = points.empty();
    // The colour is read at each redraw, so it follows a change of the colour map; without a map
    // it is orange.
    auto* colors = Bootstrap::ColorMap;
    auto color = colors ? colors->SelectedWheelLetterColor() : Theme::Orange;
    if (auto* line = lineRenderer.Get()) {
        line->SetColor(color);
        line->SetPoints(points);
    }
    if (auto* dot = lineEnd.Get()) {
        dot->SetColor(color);
        dot->GetNode().SetActive(!points.empty());
        if (!points.empty()) dot->Rect().SetAnchoredPosition(points.back());
    }
}

} // namespace Tamarind::Gameplay
