/*
 * Runs a one-field form from opening to closing. OnOpenStart locks gameplay, connects the send
 * button and fills the title and subtitle from a single translated text; OnSend records what was
 * written and goes back; OnCloseEnd unlocks gameplay, whether or not anything was sent.
 */
#include "meta/rewards/FeedbackView.h"

#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "online/analytics/Tracking.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{960, 1000};
constexpr Ui::Column Stack{.gap = 80, .top = 90, .bottom = 90};
constexpr Vec2 SubtitleSize{820, 170};
constexpr Vec2 FieldSize{820, 150};
} // namespace

// Without a bar the whole text becomes the title and the subtitle stays empty. Later bars are
// kept: "a|b|c" gives "a" and "b|c".
std::pair<std::string, std::string> FeedbackView::SplitTitle(const std::string& text)
{
    auto bar = text.find('|');
    if (bar == std::string::npos) return {text, ""};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

void FeedbackView::SetText(Label& label, const std::string& text) { label.SetText(text); }

void FeedbackView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    title = Ui::Title(card, "title").Weak<Label>();
    auto& sub = Ui::Text(card, "subtitle", "", Theme::BodySize * 0.9f, SubtitleSize);
    sub.SetColor(Theme::CocoaSoft);
    sub.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize * 0.9f);
    subtitle = sub.Weak<Label>();
    auto& field = Ui::TextField(card, "feedbackTextField", TextNames::RateNegative2Text, FieldSize, {});
    // OnSend does not check the length, so this is what limits the tracked text.
    field.SetMaxLength(MaxFeedbackLength);
    if (auto* hint = field.GetNode().Find("placeholder"))
        hint->GetComponent<Label>()->SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    feedbackTextField = field.Weak<InputField>();
    sendButton = Ui::PrimaryButton(card, "sendButton", TextNames::SendText, {}).Weak<Button>();
}

void FeedbackView::OnOpenStart()
{
    Bootstrap::LockGameplay();
    if (auto* send = sendButton.Get()) sendConnection = send->OnClick.ConnectScoped([this] { OnSend(); });
    auto [head, rest] = SplitTitle(TextLocalisation::Text(TextNames::RateNegative1Text));
    if (auto* t = title.Get()) SetText(*t, head);
    if (auto* s = subtitle.Get()) SetText(*s, rest);
    // Emptied on each opening, so an earlier text is not sent again.
    if (auto* field = feedbackTextField.Get()) field->SetText("");
}

void FeedbackView::OnSend()
{
    if (Closed()) return;
    // Dropped at the first press, so a second one while the form closes cannot send the text
    // twice.
    sendConnection = {};
    auto* field = feedbackTextField.Get();
    std::string text = field ? field->Text() : std::string();
    // Only spaces say nothing either.
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        // Sent as typed, without trimming: " ok " keeps its spaces, while a text of spaces and
        // line breaks never gets here.
        Services::Tracking::TrackFeedback(text);
        LS::AddEvent(GameEvent::RespondedToAskForRating);
    }
    OnBackClick();
}

void FeedbackView::OnCloseEnd()
{
    // Also covers a form closed without sending, where the connection is still live.
    sendConnection = {};
    Bootstrap::UnlockGameplay();
}

} // namespace Tamarind::UI
