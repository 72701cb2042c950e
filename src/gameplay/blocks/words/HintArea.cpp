/*
 * Builds the panel and drives it with tweens on two targets, the CanvasGroup's alpha and its
 * node's scale. Setup puts both in the folded state before it queues the delayed opening, and a
 * TextTypePlayer types the text once the opening is through. Setup and Hide both stop the tweens
 * on those targets first, so that two animations do not pull at one value.
 */
#include "gameplay/blocks/words/HintArea.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/words/TextTypePlayer.h"

namespace Tamarind::Blocks {

using namespace Engine;

HintArea& HintArea::Create(Node& parent)
{
    auto& node = parent.AddChild("hintArea");
    node.Rect().Place({0.5f, 0.5f}, {CardWidth, CardHeight});
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& card = Ui::Card(node, {CardWidth, CardHeight}, "card");
    auto& textNode = card.AddChild("hintText");
    textNode.Rect().Stretch(TextInset);
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetFontSize(Theme::BodySize);
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::Cocoa);
    label.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);
    label.SetRaycastTarget(false);
    auto& player = textNode.AddComponent<TextTypePlayer>();
    player.text = label.Weak<Label>();

    auto& area = node.AddComponent<HintArea>();
    area.hintArea = group.Weak<CanvasGroup>();
    area.hintText = label.Weak<Label>();
    area.hintTextPlayer = player.Weak<TextTypePlayer>();
    return area;
}

void HintArea::StopAnimations()
{
    if (auto* group = hintArea.Get()) {
        Tweens::Kill(group);
        Tweens::Kill(&group->GetNode());
    }
}

void HintArea::Setup(const std::optional<std::string>& hint)
{
    auto* group = hintArea.Get();
    if (!group) return;
    StopAnimations();
    auto& node = group->GetNode();
    if (!hint || hint->empty()) {
        node.SetActive(false);
        return;
    }
    // Alpha and scale are set before the node is activated, so a panel left open by the last level
    // does not flash up unfolded.
    group->SetAlpha(0);
    node.Rect().SetLocalScale(Vec3{0, FoldedHeightScale, 1});
    node.SetActive(true);
    if (auto* player = hintTextPlayer.Get()) player->SetText("");

    using Service = WordBlocksGameService;
    // The callback runs after Setup has returned, so it holds its own copy of the text, not the
    // caller's reference, and a Ref that it checks again in case the player is gone by then.
    Ref<TextTypePlayer> player = hintTextPlayer;
    std::string text = *hint;
    auto open = Tweens::NewSequence();
    open.AppendInterval(Service::HintAreaDelay)
        .Append(Tweens::Fade(*group, 1, Service::HintAreaShowSeconds))
        .Join(Tweens::Scale(node, Vec3{1, 1, 1}, Service::HintAreaShowSeconds).SetEase(Ease::OutBack))
        .AppendCallback([player, text] {
            if (auto* typing = player.Get()) typing->Play(text);
        });
}

void HintArea::Hide()
{
    auto* group = hintArea.Get();
    if (!group) return;
    StopAnimations();
    auto& node = group->GetNode();
    // A panel that Setup switched off for want of a hint has nothing to fold. After a full Hide
    // the node is still active, at alpha 0 and scale 0.
    if (!node.ActiveSelf()) return;
    using Service = WordBlocksGameService;
    Tweens::Fade(*group, 0, Service::HintAreaHideSeconds);
    Tweens::Scale(node, Vec3{0, 0, 1}, Service::HintAreaHideSeconds).SetEase(Ease::InBack);
}

} // namespace Tamarind::Blocks
