/*
 * Pops a line of praise up over the grid and removes it shortly after. Create already starts the
 * pop and the fade, ShowMessage only fills in the text and advances the static cycle, and OnShown
 * starts the routine that destroys the node. ShowMessage should therefore follow Create at once.
 */
#include "gameplay/crossword/messages/HypeMessageViewV2.h"

#include "core/localisation/TextLocalisation.h"
#include "core/state/RunState.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/CrosswordLayout.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// Resets this class's own index; HypeMessageView keeps a separate one with its own reset.
const RunState::Part hypeIndex{[] { HypeMessageViewV2::ResetHypeWordIndex(); }};
} // namespace

HypeMessageViewV2& HypeMessageViewV2::Create(Node& parent)
{
    auto& node = parent.AddChild("HypeMessageViewV2");
    const float y = (CrosswordLayout::GridBottom + CrosswordLayout::SelectedWordY) / 2 + 260;
    node.Rect().Place({0.5f, 0}, {CrosswordLayout::GridWidth, TextSize * 1.6f}, {0, y});
    auto& label = node.AddComponent<Label>();
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetFontSize(TextSize);
    label.SetAutoSize(true, Theme::TitleSize, TextSize);
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(Theme::LogoFace);
    label.SetOutline(Theme::LogoRim, 10);
    label.SetRaycastTarget(false);
    auto& banner = node.AddComponent<HypeMessageViewV2>();
    banner.messageText = label.Weak<Label>();
    // The entrance: a pop from small, then a fade before it goes.
    node.Rect().SetLocalScale(0.4f);
    Tweens::Scale(node, 1, PopSeconds).SetEase(Ease::OutBack);
    // Starts at 0.8 - 0.2 = 0.6 s and ends at 0.8 s, just as DestroyLater removes the node.
    // Changing LifeSeconds moves both together.
    Tweens::Fade(label, 0, FadeSeconds).SetDelay(LifeSeconds - FadeSeconds);
    return banner;
}

void HypeMessageViewV2::ShowMessage(TextNames text)
{
    TextNames key = text == TextNames::NoText ? HypeWords[static_cast<std::size_t>(hypeWordIndex)] : text;
    if (auto* label = messageText.Get()) label->SetText(TextLocalisation::Text(key));
    // The cast keeps the remainder in int, the index's type; with 15 texts, 14 is followed by 0.
    hypeWordIndex = (hypeWordIndex + 1) % static_cast<int>(HypeWords.size());
}

void HypeMessageViewV2::OnShown() { StartRoutine(DestroyLater()); }

Routine HypeMessageViewV2::DestroyLater()
{
    co_await Seconds{LifeSeconds};
    GetNode().Destroy();
}

} // namespace Tamarind::Gameplay
