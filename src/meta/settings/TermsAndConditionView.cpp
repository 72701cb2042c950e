/*
 * Shows the terms with tappable links and records their acceptance. Build makes the card and puts
 * OpenHyperlinks on the text's node; OnOpenStart fills in the localised text and hides the accept
 * button at zero scale, and OnOpenEnd lets it grow. Accepting only starts the close; the milestone
 * is written when that close ends.
 */
#include "meta/settings/TermsAndConditionView.h"

#include "core/localisation/TextLocalisation.h"
#include "core/localisation/TextNames.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/settings/OpenHyperlinks.h"

#include <string_view>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{920, 1040};
constexpr Ui::Column Stack{.gap = 60, .top = 90, .bottom = 90};
constexpr Vec2 IconSize{240, 240};
constexpr Vec2 TermsSize{780, 300};
} // namespace

std::string TermsAndConditionView::ShownTerms(std::string text)
{
    constexpr std::string_view Blue = "<color=\"blue\">";
    const std::string_view purple = LinkColorTag;
    // Each search starts behind the tag just inserted, so replaced text is not scanned again.
    for (auto at = text.find(Blue); at != std::string::npos; at = text.find(Blue, at + purple.size()))
        text.replace(at, Blue.size(), purple);
    return text;
}

void TermsAndConditionView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    auto& picture = Ui::Icon(card, "icon", "UI/Icons/privacy", IconSize);
    picture.SetColor(Theme::OrangeDeep);
    icon = picture.GetNode().Weak();
    auto& terms = Ui::Text(card, "termsText", "", Theme::BodySize, TermsSize);
    terms.SetColor(Theme::Cocoa);
    terms.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    terms.GetNode().AddComponent<OpenHyperlinks>();
    termsText = terms.Weak<Label>();
    acceptButton = Ui::PrimaryButton(card, "acceptButton", TextNames::AcceptAndPlayText, {}).Weak<Button>();
}

void TermsAndConditionView::OnOpenStart()
{
    if (auto* accept = acceptButton.Get()) {
        // Reset at each opening, because the previous one left the button at full scale.
        accept->Rect().SetLocalScale(0);
        acceptConnection = accept->OnClick.ConnectScoped([this] {
            // A tap after the popup has closed is ignored.
            if (!Closed()) OnBackClick();
        });
    }
    if (auto* picture = icon.Get()) {
        picture->Rect().SetLocalScale(0);
        Tweens::Scale(*picture, 1, IconShowSeconds).SetEase(Ease::OutBack);
    }
    if (auto* label = termsText.Get()) label->SetText(ShownTerms(TextLocalisation::Text(TextNames::TermsText)));
}

void TermsAndConditionView::OnOpenEnd()
{
    // Without this step the button would stay at the zero scale set in OnOpenStart.
    if (auto* accept = acceptButton.Get())
        Tweens::Scale(accept->GetNode(), 1, AcceptShowSeconds).SetEase(Ease::OutBack);
}

// Dropped as the close begins, so a second tap during it cannot ask for another.
void TermsAndConditionView::OnCloseStart() { acceptConnection = {}; }

void TermsAndConditionView::OnCloseEnd() { LS::Milestone(Milestone::TermsAndConditionsAccepted); }

} // namespace Tamarind::UI
