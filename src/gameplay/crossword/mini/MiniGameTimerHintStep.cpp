/*
 * Builds a round mark from a rim circle with a smaller dot on it, and moves it in and out through
 * the node's scale and the alpha of one shared canvas group. A private flag ties the methods
 * together: Appear sets it, while Disappear and Remove act only when it is set and clear it at
 * once. So a mark leaves once per appearance, whichever of the two comes first.
 */
#include "gameplay/crossword/mini/MiniGameTimerHintStep.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float RimWidth = 8;
} // namespace

MiniGameTimerHintStep& MiniGameTimerHintStep::Create(Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {Size, Size});
    auto& group = node.AddComponent<CanvasGroup>();
    // Neither the group nor the two images take the pointer, so a mark never catches a tap meant
    // for what lies under it.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    group.SetAlpha(0);
    // A cream dot in a navy rim, as the board's tiles are cream on navy.
    auto& rim = node.AddComponent<Image>();
    rim.SetSprite(Theme::CircleSprite);
    rim.SetColor(Theme::Navy);
    rim.SetRaycastTarget(false);
    auto& dotNode = node.AddChild("dot");
    // The rim shows on both sides of the dot, hence twice its width: 46 - 2 * 8 gives a dot 30
    // across.
    dotNode.Rect().Place({0.5f, 0.5f}, {Size - 2 * RimWidth, Size - 2 * RimWidth});
    auto& dot = dotNode.AddComponent<Image>();
    dot.SetSprite(Theme::CircleSprite);
    dot.SetColor(Theme::SparkleGold);
    dot.SetRaycastTarget(false);
    auto& step = node.AddComponent<MiniGameTimerHintStep>();
    step.canvasGroup = group.Weak<CanvasGroup>();
    return step;
}

void MiniGameTimerHintStep::Appear(int idx, float targetPercentage)
{
    Idx = idx;
    TargetPercentage = targetPercentage;
    auto& node = GetNode();
    // A mark may be shown again while its last exit still plays. Scaling runs on the node and
    // fading on the group, so both are stopped before the new values are set.
    Tweens::Kill(&node);
    if (auto* group = canvasGroup.Get()) {
        Tweens::Kill(group);
        group->SetAlpha(1);
    }
    node.Rect().SetLocalScale(0);
    Tweens::Scale(node, 1, AppearSeconds).SetEase(Ease::OutBack);
    visible = true;
}

// Numbers the mark without touching its scale or alpha. With the flag cleared, Disappear and
// Remove pass over it until the next Appear.
void MiniGameTimerHintStep::Configure(int idx, float targetPercentage)
{
    Idx = idx;
    TargetPercentage = targetPercentage;
    visible = false;
}

void MiniGameTimerHintStep::Disappear()
{
    if (!visible) return;
    visible = false;
    // The fade takes 0.7 s and the growth 1 s, so the mark is already transparent before it
    // reaches full size.
    Tweens::Scale(GetNode(), DisappearScale, DisappearSeconds);
    if (auto* group = canvasGroup.Get()) Tweens::Fade(*group, 0, FadeSeconds);
}

void MiniGameTimerHintStep::Remove(int i)
{
    if (!visible) return;
    visible = false;
    // The caller's i spaces the marks out: with i = 3 both tweens wait 0.3 s, the fade ends at 1 s
    // and the shrinking at 1.3 s.
    Tweens::Scale(GetNode(), 0, RemoveSeconds).SetDelay(i * RemoveStagger);
    if (auto* group = canvasGroup.Get()) Tweens::Fade(*group, 0, FadeSeconds).SetDelay(i * RemoveStagger);
}

} // namespace Tamarind::Gameplay
