/*
 * Builds the quiz's verdict panel and plays it in two steps. ResetState puts the parts at their
 * hidden starting alpha and scale, Draw brings in the headers, counts and bar as they stood before
 * this answer, and UpdateTexts then shows the mark, the new count and the new bar value. Both
 * steps read the counts from the store and expect this answer to be in them already. The delayed
 * callbacks hold weak references, so a panel destroyed meanwhile is simply passed over.
 */
#include "meta/quiz/FinalStateContainer.h"

#include "core/config/Config.h"
#include "core/localisation/TextLocalisation.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/ProgressAnimator.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <string>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr float ColumnX = 200;
constexpr float HeaderY = 130;
constexpr float CountY = -10;
constexpr float BarY = -190;
constexpr Vec2 BarSize{560, 56};
constexpr float MarkSize = 90;
constexpr float MarkGap = 130;
constexpr float GemSize = 120;
constexpr Vec2 HeaderBox{380, 90};
constexpr Vec2 CountBox{300, 140};

// The shared style of headers and counts: one line that shrinks to fit its box, down to 0.7 of
// SmallSize, so a long translated header does not wrap into the count below.
Label& Column(Node& parent, const std::string& name, float x, float y, Vec2 box, float size, Color color)
{
    auto& label = Ui::Text(parent, name, "", size, box, {x, y});
    label.SetColor(color);
    label.SetWrap(false);
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, size);
    return label;
}

// Animates from whatever alpha and scale the label has, so it relies on ResetState having left the
// count transparent and at CountStartScale; the count then shrinks from 2 to 1 as it fades in.
void Reveal(Label& label, float delay)
{
    Tweens::Fade(label, 1, 0.2f).SetDelay(delay);
    Tweens::Scale(label.GetNode(), 1, 0.4f).SetDelay(delay).SetEase(Ease::OutBack);
}
} // namespace

// Places the parts and links them to the container, but sets no starting state for the animations;
// that comes from ResetState.
FinalStateContainer& FinalStateContainer::Create(Node& parent, Vec2 size, Vec2 position)
{
    auto& node = parent.AddChild("finalStateContainer");
    node.Rect().Place({0.5f, 0.5f}, size, position);
    auto& container = node.AddComponent<FinalStateContainer>();
    const Color right = Color::Rgb(0x6FD35A);
    const Color wrong = Color::Rgb(0xFF6B5E);
    container.correctHeaderText =
        Column(node, "correctHeaderText", -ColumnX, HeaderY, HeaderBox, Theme::HeaderSize, right).Weak<Label>();
    container.wrongHeaderText =
        Column(node, "wrongHeaderText", ColumnX, HeaderY, HeaderBox, Theme::HeaderSize, wrong).Weak<Label>();
    container.correctCountText =
        Column(node, "correctCountText", -ColumnX, CountY, CountBox, Theme::TitleSize * 1.4f, Theme::White)
            .Weak<Label>();
    container.wrongCountText =
        Column(node, "wrongCountText", ColumnX, CountY, CountBox, Theme::TitleSize * 1.4f, Theme::White).Weak<Label>();
    // Each mark beside its count, on the outer side.
    auto& check = Ui::Icon(node, "checkMark", Theme::CheckIcon, {MarkSize, MarkSize}, {-ColumnX - MarkGap, CountY});
    container.checkMark = check.Weak<Image>();
    auto& mark = Ui::Icon(node, "cross", Theme::CloseIcon, {MarkSize, MarkSize}, {ColumnX + MarkGap, CountY});
    container.cross = mark.Weak<Image>();

    auto& bar = node.AddChild("slider");
    // The bar is shifted left by half the gem: centred at -60 and 560 wide, it ends at 220, and
    // the gem of 120 centred at 290 begins at 230.
    bar.Rect().Place({0.5f, 0.5f}, BarSize, {-GemSize / 2, BarY});
    auto& slider = Ui::ProgressBar(bar, Color::Rgb(0xFFFFFF, 0.25f));
    auto& animator = bar.AddComponent<ProgressAnimator>();
    animator.SetSlider(slider);
    animator.SetSpeedFactor(SliderFillSpeed);
    container.slider = animator.Weak<ProgressAnimator>();
    auto& gem = Ui::Icon(node, "gem", Theme::GemIcon, {GemSize, GemSize}, {BarSize.x / 2 + 10, BarY});
    container.gem = gem.GetNode().Weak();
    return container;
}

// At least 1 even if the configured number is zero or negative; with a target of 0, a stored count
// of 0 would already earn the reward.
int FinalStateContainer::Target() { return std::max(1, Config::WordQuizRightAnswerCountForReward()); }

void FinalStateContainer::ResetState()
{
    for (auto* mark : {checkMark.Get(), cross.Get()}) {
        if (!mark) continue;
        // A tween still running on the node would go on changing the scale set below.
        Tweens::Kill(&mark->GetNode());
        mark->SetColor(Theme::White.WithAlpha(0));
        mark->GetNode().Rect().SetLocalScale(MarkStartScale);
    }
    if (auto* bar = slider.Get()) {
        bar->ResetState();
        bar->GetNode().Rect().SetLocalScale(0);
    }
    for (auto* header : {correctHeaderText.Get(), wrongHeaderText.Get()}) {
        if (!header) continue;
        header->SetText("");
        header->SetAlpha(0);
    }
    for (auto* count : {correctCountText.Get(), wrongCountText.Get()}) {
        if (!count) continue;
        count->SetAlpha(0);
        count->GetNode().Rect().SetLocalScale(CountStartScale);
    }
}

// Needs ResetState before it, since the fades and scalings start from the hidden state. The stored
// counts include this answer, so it is taken off again: with 5 right and 3 wrong stored after a
// right answer, the panel shows 4 and 3, and UpdateTexts later turns the 4 into 5.
void FinalStateContainer::Draw(bool isAnswerCorrect)
{
    GetNode().SetActive(true);
    const int right = LS::Get(SKe::CorrectQuestionCount);
    const int wrong = LS::Get(SKe::WrongQuestionCount);
    if (auto* count = correctCountText.Get()) count->SetText(std::to_string(right - (isAnswerCorrect ? 1 : 0)));
    if (auto* count = wrongCountText.Get()) count->SetText(std::to_string(wrong - (isAnswerCorrect ? 0 : 1)));
    if (auto* header = correctHeaderText.Get()) {
        header->SetText("{offset}" + TextLocalisation::Text(TextNames::lhminileveltext3) + "{/offset}");
        Tweens::Fade(*header, 1, 0.1f);
    }
    if (auto* header = wrongHeaderText.Get()) {
        header->SetText("{offset}" + TextLocalisation::Text(TextNames::lhminileveltext4) + "{/offset}");
        Tweens::Fade(*header, 1, 0.3f);
    }
    if (auto* count = correctCountText.Get()) Reveal(*count, 0.4f);
    if (auto* count = wrongCountText.Get()) Reveal(*count, 0.6f);
    if (auto* bar = slider.Get()) {
        // Only a right answer counts towards the reward, so a wrong one takes nothing off. The
        // floor of 0 covers a stored count that is already 0.
        const int before = std::max(0, LS::Get(SKe::WordQuizRewardQuestionCount) - (isAnswerCorrect ? 1 : 0));
        const auto weak = bar->Weak<ProgressAnimator>();
        // The bar starts filling only when it has reached full size, about 1.1 seconds after Draw
        // (0.8 delay and 0.3 scaling).
        Tweens::Scale(bar->GetNode(), 1, 0.3f).SetDelay(0.8f).OnComplete([weak, before] {
            if (auto* b = weak.Get()) b->Play(before, Target());
        });
    }
}

// Changes only the side that was answered: its mark appears and its count moves to the stored
// value, while the other side keeps what Draw wrote.
void FinalStateContainer::UpdateTexts(bool isAnswerCorrect)
{
    if (auto* mark = isAnswerCorrect ? checkMark.Get() : cross.Get()) {
        // The tint is set with alpha 0, so the mark takes its colour unseen and the fade brings it
        // in.
        mark->SetColor(isAnswerCorrect ? Color::Rgb(0x6FD35A, 0) : Color::Rgb(0xFF6B5E, 0));
        Tweens::Fade(*mark, 1, 0.2f);
        Tweens::Scale(mark->GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
    }
    auto* count = isAnswerCorrect ? correctCountText.Get() : wrongCountText.Get();
    if (count) {
        // Read now and captured, so the text set half a second later is the count as of this call.
        const int now = LS::Get(isAnswerCorrect ? SKe::CorrectQuestionCount : SKe::WrongQuestionCount);
        const auto weak = count->Weak<Label>();
        Tweens::Delay(0.5f).OnComplete([weak, now] {
            if (auto* c = weak.Get()) {
                c->SetText(std::to_string(now));
                Tweens::PunchScale(c->GetNode(), {0.9f, 0.9f, 0}, 0.5f, 2, 1);
            }
        });
    }
    const int rewardCount = LS::Get(SKe::WordQuizRewardQuestionCount);
    // The bar is capped at the target while the reward test uses the full count: with a target of
    // 10 and 12 stored, the bar gets 10 and GiveReward is true. The flag is set here, so it is to
    // be read after this call and not after Draw.
    if (auto* bar = slider.Get()) bar->Play(std::min(rewardCount, Target()), Target(), 0, true);
    GiveReward = rewardCount >= Target();
}

} // namespace Tamarind::UI
