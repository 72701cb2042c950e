/*
 * Shows the letters in a label with a pill behind it, both under one CanvasGroup whose alpha shows
 * or hides them together. SetSelectedLetters cancels a shake or fade still running, then shows the
 * new text at full alpha. FadeOut ends a run directly, while ShakeAndFadeOut starts a routine that
 * swings the label first and then calls FadeOut itself. Only the label is tweened sideways;
 * OnLateUpdate moves the pill after it.
 */
#include "gameplay/blocks/words/SelectedWordHandler.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Tamarind::Blocks {

using namespace Engine;

SelectedWordHandler& SelectedWordHandler::Create(Node& parent)
{
    auto& node = parent.AddChild("selectedWordHandler");
    node.Rect().Place({0.5f, 0.5f}, {BoxWidth, PillHeight});
    auto& holder = node.AddChild("container");
    holder.Rect().Stretch();
    auto& group = holder.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    auto& pillNode = holder.AddChild("pill");
    pillNode.Rect().Place({0.5f, 0.5f}, {PillHeight, PillHeight});
    auto& background = pillNode.AddComponent<Image>();
    background.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    background.SetType(ImageType::Sliced);
    background.SetColor(Theme::NavyPill);
    background.SetRaycastTarget(false);

    auto& textNode = holder.AddChild("selectedLettersText");
    textNode.Rect().Place({0.5f, 0.5f}, {BoxWidth, PillHeight});
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetFontSize(LetterSize);
    label.SetWeight(Theme::BodyWeight);
    label.SetColor(Theme::White);
    label.SetWrap(false);
    label.SetAutoSize(true, Theme::SmallSize, LetterSize);
    label.SetRaycastTarget(false);

    auto& handler = node.AddComponent<SelectedWordHandler>();
    handler.container = group.Weak<CanvasGroup>();
    handler.selectedLettersText = label.Weak<Label>();
    handler.pill = pillNode.Weak();
    group.SetAlpha(0);
    return handler;
}

void SelectedWordHandler::Initialize()
{
    if (auto* group = container.Get()) group->SetAlpha(0);
    if (auto* label = selectedLettersText.Get()) label->GetNode().SetActive(true);
}

// Both the routine and the tweens have to go: the routine would start further swings, and a tween
// left running would go on moving the label or lowering the alpha.
void SelectedWordHandler::StopAnimations()
{
    shakeRoutine.Stop();
    shakeRoutine = {};
    if (auto* group = container.Get()) Tweens::Kill(group);
    if (auto* label = selectedLettersText.Get()) Tweens::Kill(&label->GetNode());
}

void SelectedWordHandler::SetSelectedLetters(const std::string& text)
{
    StopAnimations();
    if (auto* group = container.Get()) group->SetAlpha(1);
    auto* label = selectedLettersText.Get();
    if (!label) return;
    label->GetNode().Rect().SetAnchoredPosition({0, 0});
    label->SetText(text);
    if (auto* background = pill.Get()) {
        // Measured after SetText, so the pill fits the new letters. A text 200 wide gives 200 + 96
        // = 296, one of 950 is capped at 1000, and a single letter of 30 gives 126 and is raised
        // to the pill's height of 132.
        float width = std::min(BoxWidth, label->PreferredSize().x + 2 * PillPadding);
        background->Rect().SetSizeDelta({std::max(PillHeight, width), PillHeight});
        // An empty run shows nothing, not an empty pill.
        background->SetActive(!text.empty());
    }
}

void SelectedWordHandler::FadeOut()
{
    if (auto* group = container.Get()) Tweens::Fade(*group, 0, fadeAnimDuration);
}

void SelectedWordHandler::ShakeAndFadeOut()
{
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(StartShake());
}

// Unlike FadeOut this hides at once. It also centres the label, as a stopped shake may have left
// it off to one side.
void SelectedWordHandler::Clear()
{
    StopAnimations();
    if (auto* group = container.Get()) group->SetAlpha(0);
    if (auto* label = selectedLettersText.Get()) label->GetNode().Rect().SetAnchoredPosition({0, 0});
}

void SelectedWordHandler::ShakeLeft(float duration)
{
    if (auto* label = selectedLettersText.Get()) Tweens::AnchorPosX(label->GetNode(), -shakeForce, duration);
}

void SelectedWordHandler::ShakeRight(float duration)
{
    if (auto* label = selectedLettersText.Get()) Tweens::AnchorPosX(label->GetNode(), shakeForce, duration);
}

// With the default settings the label goes to -10, 10, -10 and back to 0, each move taking 0.5 s,
// so the fade begins after 2 s. Each wait lasts as long as its tween, so the next swing starts
// where the last one ended. The closing move to 0 serves odd and even values of shakeAmount alike.
Routine SelectedWordHandler::StartShake()
{
    for (int i = 0; i < shakeAmount; ++i) {
        if (i % 2 == 0) ShakeLeft(shakeAnimDuration);
        else ShakeRight(shakeAnimDuration);
        co_await Seconds{shakeAnimDuration};
    }
    if (auto* label = selectedLettersText.Get()) Tweens::AnchorPosX(label->GetNode(), 0, shakeAnimDuration);
    co_await Seconds{shakeAnimDuration};
    FadeOut();
    shakeRoutine = {};
}

void SelectedWordHandler::OnLateUpdate(float /*deltaTime*/)
{
    auto* label = selectedLettersText.Get();
    auto* background = pill.Get();
    if (!label || !background) return;
    float x = label->GetNode().Rect().AnchoredPosition().x;
    if (background->Rect().AnchoredPosition().x != x) background->Rect().SetAnchoredPosition({x, 0});
}

} // namespace Tamarind::Blocks
