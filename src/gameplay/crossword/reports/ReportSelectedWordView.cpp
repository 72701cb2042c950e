/*
 * Shows the word being spelled as a label on a pill that fits its length and gives a short pop
 * when the word changes. SetWord brings label and pill up together, and RemoveTextAndBackground
 * hides both but leaves currentWord alone. That split lets a caller read CurrentWord after the
 * display has gone blank. Forget drops the word as well.
 */
#include "gameplay/crossword/reports/ReportSelectedWordView.h"

#include "content/tour/GameplayColorMap.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float PopScale = 1.08f;
constexpr float PopSeconds = 0.15f;
constexpr float LetterWidth = 62; // of the pill, a letter
} // namespace

ReportSelectedWordView& ReportSelectedWordView::Create(Node& parent, Vec2 position, float width)
{
    auto& node = parent.AddChild("ReportSelectedWordView");
    node.Rect().Place({0.5f, 0.5f}, {width, Height}, position);
    auto& pill = node.AddComponent<Image>();
    pill.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    pill.SetType(ImageType::Sliced);
    pill.SetRaycastTarget(false);
    auto& label = Ui::Text(node, "text", "", Theme::HeaderSize, {width - 2 * SidePadding, Height});
    label.SetColor(Theme::White);
    label.SetWeight(Theme::TitleWeight);
    label.SetWrap(false);
    // The label keeps the full width given here even when SetWord narrows the pill, so a long word
    // shrinks towards SmallSize instead of wrapping.
    label.SetAutoSize(true, Theme::SmallSize, Theme::HeaderSize);
    label.SetRaycastTarget(false);
    // Added last, so the Image and the "text" child that OnCreated looks up exist already.
    return node.AddComponent<ReportSelectedWordView>();
}

void ReportSelectedWordView::OnCreated()
{
    currentWord.clear();
    if (!backgroundImage)
        if (auto* own = GetNode().GetComponent<Image>()) backgroundImage = own->Weak<Image>();
    if (!text)
        if (auto* child = GetNode().Find("text")) text = child->GetComponent<Label>()->Weak<Label>();
}

// Each showing starts blank, but a word kept from before survives it.
void ReportSelectedWordView::OnShown() { RemoveTextAndBackground(); }

void ReportSelectedWordView::SetWord(const std::string& word)
{
    if (word.empty() || word == currentWord) return;
    currentWord = word;
    if (currentAnim.IsActive()) {
        currentAnim.Kill();
        if (auto* label = text.Get()) label->Rect().SetAnchoredPosition({0, label->Rect().AnchoredPosition().y});
    }
    // A pop cut short can leave the node at an in-between scale, so the next one starts from 1.
    GetNode().Rect().SetLocalScale(1);
    if (auto* label = text.Get()) label->SetText(word);
    if (auto* pill = backgroundImage.Get()) {
        auto* colors = Bootstrap::ColorMap;
        pill->SetColor(colors ? colors->WordPreviewColor() : Theme::Navy);
        pill->SetEnabled(true);
        // As wide as the word, within the popup's width.
        auto letters = DecodeUtf8(word).size();
        // Five letters give 2 * 48 + 62 * 5 = 406. Thirteen would give 902, which a parent 900
        // wide cuts to 900.
        float width = std::min(GetNode().Parent() ? GetNode().Parent()->Rect().Size().x : 900.0f,
                               2 * SidePadding + LetterWidth * static_cast<float>(letters));
        pill->Rect().SetSizeDelta({width, Height});
    }
    // The punch takes an offset from the current scale, not a target: 0.08 on x and y.
    currentAnim = Tweens::PunchScale(GetNode(), Vec3{PopScale - 1, PopScale - 1, 0}, PopSeconds, 1, 1);
}

void ReportSelectedWordView::RemoveTextAndBackground()
{
    if (auto* label = text.Get()) label->SetText("");
    if (auto* pill = backgroundImage.Get()) pill->SetEnabled(false);
    currentAnim = {};
    GetNode().Rect().SetLocalScale(1);
}

void ReportSelectedWordView::Forget()
{
    RemoveTextAndBackground();
    currentWord.clear();
}

} // namespace Tamarind::Gameplay
