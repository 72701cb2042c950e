/*
 * Shows a card with a title, a text and two buttons, and reports how each opening ended. Build
 * creates the controls and wires the buttons, OnOpenStart fills in the texts for the current
 * language, and Choose or OnViewClose reports the end. They share the flag answered, which lets at
 * most one of Answered and Abandoned through per opening.
 */
#include "online/consent/ConsentFormView.h"

#include "core/localisation/TextLocalisation.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// In the card's height of 1180, the body (520), two buttons (300), three gaps (150) and both
// margins (100) take 1070, which leaves 110 for the title.
constexpr Ui::Column Stack{.gap = 50, .top = 50, .bottom = 50};
constexpr Vec2 BodySize{800, 520};
constexpr Vec2 ButtonSize{640, 150};

// The terms line carries colour tags for the terms screen's links; the
// dialog shows it as plain words.
std::string WithoutTags(const std::string& text)
{
    std::string out;
    bool inTag = false;
    for (char c : text) {
        // Working byte by byte is fine for UTF-8, where neither bracket occurs inside a longer
        // character. "the <b>terms</b>" becomes "the terms"; a ">" outside a tag is kept, and a
        // "<" that is never closed drops the rest of the text.
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

} // namespace

// The texts stay empty here because the language is read at each opening. Only weak references are
// kept, hence the null checks where they are used.
void ConsentFormView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    titleText = Ui::Title(card, "titleText").Weak<Label>();
    auto& body = Ui::Text(card, "bodyText", "", Theme::BodySize, BodySize);
    body.SetRichText(false);
    body.SetColor(Theme::CocoaSoft);
    bodyText = body.Weak<Label>();
    auto& accept = Ui::PrimaryButton(card, "acceptButton", Vec2{}, ButtonSize);
    accept.OnClick.Connect([this] { Choose(true); });
    acceptButton = accept.Weak<Button>();
    auto& decline = Ui::SecondaryButton(card, "declineButton", Vec2{}, ButtonSize);
    decline.OnClick.Connect([this] { Choose(false); });
    declineButton = decline.Weak<Button>();
}

void ConsentFormView::OnOpenStart()
{
    // Without this reset, a view opened again after an answer would ignore both buttons, since
    // Choose returns at once when answered is set.
    answered = false;
    auto language = LS::Get(SKe::Language);
    if (auto* t = titleText.Get()) t->SetText(TextLocalisation::Text(TextNames::PrivacyAndDataText, language));
    if (auto* b = bodyText.Get()) b->SetText(WithoutTags(TextLocalisation::Text(TextNames::TermsText, language)));
    if (auto* accept = acceptButton.Get())
        Ui::SetButtonText(*accept, TextLocalisation::Text(TextNames::multitext117, language));
    if (auto* decline = declineButton.Get())
        Ui::SetButtonText(*decline, TextLocalisation::Text(TextNames::multitext118, language));
    if (auto* nav = Navigation()) nav->DisableBodyClose();
}

void ConsentFormView::OnCloseEnd()
{
    // Undoes the DisableBodyClose of OnOpenStart; OnViewClose does the same, so closing by either
    // path restores it.
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
}

void ConsentFormView::OnViewClose()
{
    GamePopupView<ConsentFormView>::OnViewClose();
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    // After a button press answered is already true and nothing is raised here.
    if (!answered) {
        answered = true;
        Abandoned.Emit();
    }
}

void ConsentFormView::Choose(bool accepted)
{
    // Drops a second press, for instance on the other button while the popup is closing.
    if (answered || Closed()) return;
    // Set before closing, or OnViewClose could report the answered dialog as abandoned. The close
    // below names the base class because this class's own OnBackClick does nothing.
    answered = true;
    // Closing as the back action would: the popup's own close animation.
    GamePopupView<ConsentFormView>::OnBackClick();
    Answered.Emit(accepted);
}

} // namespace Tamarind::UI
