/*
 * Draws the line of the current drag, each frame turning the broker's selected letters and the
 * pointer's position into canvas points for one polyline. Create puts the polyline in the wheel's
 * line layer and the component on a node of its own that starts inactive. OnUpdate draws while
 * there is a broker and play is neither locked nor finished; otherwise it clears the line.
 * positionLen remembers that a line was drawn, so the clearing happens once and not on every
 * frame.
 */
#include "gameplay/crossword/wheel/LineManager.h"

#include "core/background/CanvasService.h"
#include "core/platform/PlatformCommon.h"
#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Polyline.h"
#include "gameplay/crossword/CrosswordDrawer.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "gameplay/crossword/wheel/DragManager.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Color LineColor = Color::Rgb(0xFFFFFF, 0.85f);
}

LineManager& LineManager::Create(Node& parent, Node& lineLayer)
{
    auto& lineNode = lineLayer.AddChild("lineRenderer");
    lineNode.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& line = lineNode.AddComponent<Polyline>();
    line.SetThickness(Thickness);
    line.SetColor(LineColor);
    line.SetRaycastTarget(false);

    auto& node = parent.AddChild("lineManager");
    node.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& manager = node.AddComponent<LineManager>();
    manager.lineRenderer = line.Weak<Polyline>();
    node.SetActive(false);
    return manager;
}

double LineManager::Now() const { return GetScene().Time().time; }

void LineManager::OnStarted()
{
    SetLines({});
    GameplayObject<LineManager>::OnStarted();
}

void LineManager::Initialize(GameBroker& broker)
{
    // The idle time counts from here, not from the start of the scene's clock.
    lastPlayed = Now();
    GameplayObject<LineManager>::Initialize(broker);
    SetLines({});
    UpdateLargeLayoutScale();
}

void LineManager::UpdateLargeLayoutScale()
{
    // The inverse cancels the wheel's own scale: a wheel at 0.5 gives 2. Without a drawer the last
    // value stays, which is 1 at first.
    if (auto* drawer = CrosswordDrawer::Find()) targetScale = 1 / drawer->TargetWheelScale();
}

Vec2 LineManager::CanvasPoint(Vec2 world) { return CanvasService::WorldToCanvas(world); }

void LineManager::SetLines(std::vector<Vec2> points)
{
    auto* line = lineRenderer.Get();
    if (!line) return;
    auto& rect = line->GetNode().Rect();
    // An empty line is also scaled to 0; DrawLine sets the scale back before it draws.
    float scale = points.empty() ? 0 : targetScale;
    if (rect.LocalScale().x != scale) rect.SetLocalScale(scale);
    if (points.empty() && line->Points().empty()) return;
    line->SetPoints(std::move(points));
}

void LineManager::OnUpdate(float)
{
    if (gameBroker && !Bootstrap::IsGameplayLocked && !Bootstrap::IsLevelFinished) DrawLine();
    else if (positionLen > 0) {
        positionLen = 0;
        SetLines({});
    }
}

void LineManager::DrawLine()
{
    auto* line = lineRenderer.Get();
    if (!line) return;
    auto* broker = gameBroker.Get();
    const auto& selected = broker->SelectedLetters();
    if (selected.empty()) {
        // Restarting the count makes the reset come once per 300 idle seconds instead of on every
        // frame after them.
        if (Now() - lastPlayed > IdleSecondsBeforeSleep) {
            lastPlayed = Now();
            PlatformCommon::ResetScreenSleepSetting();
        }
        if (positionLen > 0) {
            positionLen = 0;
            SetLines({});
        }
        return;
    }
    lastPlayed = Now();
    // The line's origin stays on the canvas's lower-left corner (a wheel
    // shrunk to nothing has no place to put it).
    auto& rect = line->GetNode().Rect();
    if (rect.LocalScale().x != targetScale) rect.SetLocalScale(targetScale);
    if (rect.WorldMatrix().ScaleX() > 0 && rect.Position() != Vec2{0, 0}) rect.SetPosition({0, 0});
    const int n = static_cast<int>(selected.size());
    positions.assign(static_cast<std::size_t>(n + 1), Vec2{});
    for (auto* letter : selected) {
        // Selection indices count from 1, so the letter with index 1 goes to place 0. The range
        // check keeps other values from writing outside the array. With three letters there are
        // four points, the last one for the pointer.
        int place = letter->SelectionIndex() - 1;
        if (place >= 0 && place < n) positions[static_cast<std::size_t>(place)] = CanvasPoint(WorldPositionOf(*letter));
    }
    positions[static_cast<std::size_t>(n)] = CanvasPoint(broker->DragPosition());
    positionLen = n + 1;
    SetLines(positions);
}

} // namespace Tamarind::Gameplay
