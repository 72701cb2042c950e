/*
 * Spawns the sparkles that follow a finished board. Showing the node makes OnShown gather the
 * spawn points' positions and start a routine that places a tiny sparkle at each, waits and adds
 * the main burst. Both kinds are made through replaceable templates, with built-in makers when a
 * template is empty.
 */
#include "meta/sun/BrillianceManager.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "meta/sun/TinyBrillianceObj.h"
#include "meta/sun/TinyBrillinaceSpawnPoint.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
TinyBrillianceObj& Tiny(Node& parent, Vec2 canvasPosition)
{
    auto& tiny = TinyBrillianceObj::Create(parent);
    tiny.GetNode().Rect().SetPosition(canvasPosition);
    return tiny;
}
} // namespace

BrillianceManager& BrillianceManager::Create(Node& parent)
{
    auto& node = parent.AddChild("BrillianceManager");
    node.Rect().Stretch();
    // Hidden before the component is added, since being shown is what starts the spawning.
    node.SetActive(false);
    auto& manager = node.AddComponent<BrillianceManager>();
    manager.tinyBrillianceTemplate = [](Node& under, Vec2 at) -> TinyBrillianceObj& { return Tiny(under, at); };
    manager.mainBrillianceTemplate = [](Node& under) -> Node& { return CreateMainBrilliance(under); };
    return manager;
}

Node& BrillianceManager::CreateMainBrilliance(Node& parent)
{
    auto& image = Ui::Icon(parent, "MainBrilliance", Theme::SparkleIcon, {MainBrillianceSize, MainBrillianceSize});
    auto& node = image.GetNode();
    // Grows from 84 to 420 units; OutBack swings a little past full size before settling.
    node.Rect().SetLocalScale(0.2f);
    auto weak = node.Weak();
    auto sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(node, 1.0f, MainBrillianceSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(image, 0.0f, MainBrillianceSeconds).SetEase(Ease::InQuad))
        .AppendCallback([weak] {
            // The burst removes itself once swelling and fading, which run together, are done. The
            // weak reference covers a node destroyed earlier.
            if (weak) weak->Destroy();
        });
    sequence.SetLink(node);
    return node;
}

void BrillianceManager::OnCreated() { tinyBrilliancePositions.clear(); }

void BrillianceManager::OnShown()
{
    // Cleared first, or a second showing would repeat the earlier points.
    tinyBrilliancePositions.clear();
    std::vector<TinyBrillinaceSpawnPoint*> points;
    GetScene().Root().GetComponentsInChildren<TinyBrillinaceSpawnPoint>(points);
    for (auto* point : points) tinyBrilliancePositions.push_back(point->GetNode().Rect().Position());
    StartRoutine(SpawnTinyBrilliances());
}

Routine BrillianceManager::SpawnTinyBrilliances()
{
    for (auto at : tinyBrilliancePositions) {
        if (tinyBrillianceTemplate) tinyBrillianceTemplate(GetNode(), at);
        else Tiny(GetNode(), at);
    }
    // The tiny sparkles are all placed before this wait; the main burst follows two seconds later.
    co_await Seconds{MainBrillianceDelay};
    SpawnBrilliance();
}

Node& BrillianceManager::SpawnBrilliance()
{
    return mainBrillianceTemplate ? mainBrillianceTemplate(GetNode()) : CreateMainBrilliance(GetNode());
}

} // namespace Tamarind::UI
