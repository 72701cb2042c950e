/*
 * Builds the title card of the mini game and animates it in and out. Create leaves the card
 * switched off; Appear switches it on at the height of the first hidden cell, then lets it fade
 * in, grow and travel to its resting place. Disappear fades and shrinks it, then switches it off.
 * The resting place is stored on the first Appear, so the card must be laid out by then.
 */
#include "gameplay/crossword/mini/MiniGameHeader.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{860, 250};
constexpr float CardTopFromTop = CrosswordLayout::GridTopFromTop + 40;
constexpr Vec2 TitleBox{780, 100};
constexpr Vec2 SubtitleBox{780, 70};
constexpr float TitleY = 38;
constexpr float SubtitleY = -58;
} // namespace

MiniGameHeader& MiniGameHeader::Create(Node& parent)
{
    auto& node = parent.AddChild("miniGameHeader");
    // The position is that of the card's centre, so half the height is added: 40 + 125 puts it 165
    // units below GridTopFromTop.
    node.Rect().Place({0.5f, 1}, CardSize, {0, -CardTopFromTop - CardSize.y / 2});
    node.SetActive(false);
    auto& group = node.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& card = node.AddComponent<Image>();
    card.SetSprite(Ui::SlicedSprite(Theme::CardSprite));
    card.SetType(ImageType::Sliced);
    card.SetColor(Theme::Navy.WithAlpha(0.88f));
    card.SetRaycastTarget(false);

    auto& title = Ui::Text(node, "titleText", TextNames::vqminileveltext1, Theme::TitleSize, TitleBox, {0, TitleY});
    title.SetWeight(Theme::TitleWeight);
    title.SetColor(Theme::SparkleGold);
    title.SetWrap(false);
    title.SetAutoSize(true, Theme::BodySize, Theme::TitleSize);
    auto& subtitle =
        Ui::Text(node, "subtitleText", TextNames::vqminileveltext2, Theme::BodySize, SubtitleBox, {0, SubtitleY});
    subtitle.SetColor(Theme::Cream);
    subtitle.SetWrap(false);
    subtitle.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);

    auto& header = node.AddComponent<MiniGameHeader>();
    header.canvasGroup = group.Weak<CanvasGroup>();
    return header;
}

void MiniGameHeader::Appear()
{
    auto& node = GetNode();
    // Read once only: on a later call the card may have been stopped partway through its move, and
    // that spot would become the target.
    if (!positionSet) {
        targetPosition = node.Rect().Position();
        positionSet = true;
    }
    node.SetActive(true);
    // A shrink left over from Disappear would work against the growth below and switch the card
    // off on completing.
    Tweens::Kill(&node);
    // From the height of the row of cells, up to its place.
    float startY = targetPosition.y;
    // Without a broker or cells startY stays at the target, and the card fades and grows in place.
    if (auto* broker = MiniGameBroker::Find();
        broker && !broker->LetterBoxViews().empty() && broker->LetterBoxViews().front())
        startY = broker->LetterBoxViews().front()->GetNode().Rect().Position().y;
    node.Rect().SetPosition({targetPosition.x, startY});
    node.Rect().SetLocalScale(StartScale);
    if (auto* group = canvasGroup.Get()) {
        Tweens::Kill(group);
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, FadeInSeconds);
    }
    Tweens::Scale(node, 1, GrowSeconds).SetEase(Ease::OutBack, GrowOvershoot);
    Tweens::Move(node, targetPosition, MoveSeconds).SetDelay(MoveDelay).SetEase(Ease::OutBack);
}

void MiniGameHeader::Disappear()
{
    auto& node = GetNode();
    if (!node.ActiveSelf()) return;
    if (auto* group = canvasGroup.Get()) Tweens::Fade(*group, 0, FadeOutSeconds);
    // Held weakly, as the node may be gone before the shrink ends.
    const auto self = node.Weak();
    Tweens::Scale(node, 0, ShrinkSeconds).SetEase(Ease::InBack).OnComplete([self] {
        if (auto* header = self.Get()) header->SetActive(false);
    });
}

} // namespace Tamarind::Gameplay
