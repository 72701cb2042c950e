/*
 * Shows a praise text on a coloured ribbon and then removes the banner. Create leaves the node
 * inactive; ShowMessage sets text, colour, zero alpha and starting scale and then activates it,
 * which leads to OnShown, where the swell and the delayed exit are set up. The position in the
 * praise cycle is static, so it carries over from one banner to the next.
 */
#include "gameplay/crossword/messages/HypeMessageView.h"

#include "content/tour/GameplayColorMap.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/CrosswordLayout.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
const RunState::Part hypeIndex{[] { HypeMessageView::ResetHypeWordIndex(); }};
constexpr Vec2 RibbonSize{900, 190};
constexpr float TextInset = 30;
} // namespace

HypeMessageView& HypeMessageView::Create(Node& parent)
{
    auto& node = parent.AddChild("HypeMessageView");
    const float y = (CrosswordLayout::GridBottom + CrosswordLayout::SelectedWordY) / 2 + 260;
    node.Rect().Place({0.5f, 0}, RibbonSize, {0, y});
    auto& ribbon = node.AddComponent<Image>();
    ribbon.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    ribbon.SetType(ImageType::Sliced);
    ribbon.SetColor(Theme::Navy);
    ribbon.SetRaycastTarget(false);
    auto& textNode = node.AddChild("messageText");
    textNode.Rect().Stretch(TextInset);
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetFontSize(HypeMessageViewV2::TextSize);
    label.SetAutoSize(true, Theme::TitleSize, HypeMessageViewV2::TextSize);
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(Theme::White);
    label.SetRaycastTarget(false);
    auto& banner = node.AddComponent<HypeMessageView>();
    banner.messageText = label.Weak<Label>();
    banner.ribbon = ribbon.Weak<Image>();
    // Inactive until ShowMessage has prepared it, because OnShown starts the exit timing as well.
    node.SetActive(false);
    return banner;
}

void HypeMessageView::ShowMessage(TextNames text)
{
    auto* label = messageText.Get();
    auto* band = ribbon.Get();
    if (band) {
        // Without a colour map the ribbon keeps the colour it has. Alpha starts at 0 in either
        // case, for the fade-in below.
        const Color colour = Bootstrap::ColorMap ? Bootstrap::ColorMap->WordPreviewColor() : band->GetColor();
        band->SetColor(colour.WithAlpha(0));
    }
    TextNames key = text == TextNames::NoText ? HypeWords[static_cast<std::size_t>(hypeWordIndex)] : text;
    if (label) label->SetText(TextLocalisation::Text(key));
    // Moves on even when the text was given: at index 3 a named text uses up the turn, and the
    // next NoText call shows entry 4. After entry 14 it wraps to 0.
    hypeWordIndex = (hypeWordIndex + 1) % static_cast<int>(HypeWords.size());
    if (label) label->SetAlpha(0);
    auto& node = GetNode();
    node.Rect().SetLocalScale(StartScale);
    if (label) Tweens::Fade(*label, 1, FadeInSeconds);
    if (band) Tweens::Fade(*band, 1, FadeInSeconds);
    // Activated last, so that OnShown's swell starts from StartScale and not from the node's
    // earlier scale.
    node.SetActive(true);
}

void HypeMessageView::OnShown()
{
    auto& node = GetNode();
    Tweens::Scale(node, SwellScale, SwellSeconds).SetEase(Ease::OutBack);
    // The exit tweens wait 0.8 s, by which time the 0.2 s fade-in and the 0.4 s swell are over; a
    // shorter hold would make two tweens drive the same value.
    if (auto* label = messageText.Get()) Tweens::Fade(*label, 0, FadeOutSeconds).SetDelay(HoldSeconds);
    if (auto* band = ribbon.Get()) Tweens::Fade(*band, 0, FadeOutSeconds).SetDelay(HoldSeconds);
    Tweens::Scale(node, 0, ShrinkSeconds).SetDelay(HoldSeconds);
    Ref<Node> self = node.Weak();
    // The sink is the longest exit tween, ending at 0.8 + 3.5 = 4.3 s, so it is the one that
    // destroys the node. The banner has been transparent since 1.3 s.
    Tweens::AnchorPosY(node, SinkY, SinkSeconds).SetDelay(HoldSeconds).OnComplete([self] {
        if (auto* n = self.Get()) n->Destroy();
    });
}

} // namespace Tamarind::Gameplay
