/*
 * Builds the chooser card once and answers one question at a time through a task. Ask and Retry
 * arm pending with a task source; Pick, Submit and closing the view settle it through Answer,
 * which empties it. Taps made while a choice is being tried therefore do nothing until Retry arms
 * it again. Build must come first, then Ask, then Retry for each refused choice or Finish for the
 * one that worked.
 */
#include "online/accounts/AccountChooserView.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Ui::Column Stack{.gap = 26, .top = 70, .bottom = 70};
constexpr Vec2 LineSize{800, 80};
constexpr Vec2 RowSize{760, 130};
constexpr Vec2 FieldSize{760, 150};
constexpr Vec2 ErrorSize{800, 100};
constexpr Vec2 HalfRowSize{370, 120};
constexpr float HalfRowGap = 20;
constexpr Vec2 CancelSize{760, 120};
// The card is as tall as what it shows: the prompt and the rows of the
// accounts it lists, then the other account's form.
constexpr float FormHeight = LineSize.y + 2 * FieldSize.y + ErrorSize.y + HalfRowSize.y + CancelSize.y + 5 * Stack.gap;
// Each height includes one gap, as every added element brings its own: a row takes 130 + 26 = 156
// and the prompt 80 + 26 = 106.
constexpr float RowHeight = RowSize.y + Stack.gap;
constexpr float PromptHeight = LineSize.y + Stack.gap;
constexpr float BareHeight = Stack.top + Ui::TitleHeight + Stack.gap + FormHeight + Stack.bottom;

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. An "é"
// stored as C3 A9 counts as one, so the minimum lengths do not depend on the alphabet used.
int Letters(const std::string& utf8)
{
    int count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

// Strips spaces and tabs at the ends only: " Ann B " becomes "Ann B". Text of nothing but blanks
// gives an empty string, which Submit then refuses as too short.
std::string Trimmed(const std::string& text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void AccountChooserView::Build(Node& content)
{
    auto& card = Ui::Card(content, {CardWidth, BareHeight}, Stack);
    cardNode = card.Weak();
    titleText = Ui::Title(card, TextNames::ingame538).Weak<Label>();
    auto& prompt = Ui::Text(card, "promptText", TextNames::ChooseAccountText, Theme::BodySize, LineSize);
    prompt.SetColor(Theme::CocoaSoft);
    prompt.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);
    promptText = prompt.Weak<Label>();
    // The rows are made once, and OnOpenStart only relabels, shows or hides them. Each click
    // handler keeps its index, so it picks whatever shown holds there at the time of the click.
    for (int i = 0; i < ShownAccounts; ++i) {
        auto& row = Ui::SecondaryButton(card, fmt::format("account{}", i), Vec2{}, RowSize);
        row.OnClick.Connect([this, i] { Pick(i); });
        // Account names come from the provider: shown as they are, never as markup.
        Ui::ButtonLabel(row).SetRichText(false);
        accountButtons[i] = row.Weak<Button>();
    }
    auto& another = Ui::Text(card, "anotherText", TextNames::AnotherAccountText, Theme::BodySize, LineSize);
    another.SetColor(Theme::CocoaSoft);
    another.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::BodySize);
    auto& name = Ui::TextField(card, "nameField", TextNames::ingame171, FieldSize, {});
    name.SetMaxLength(MaxNameLetters);
    nameField = name.Weak<InputField>();
    auto& password = Ui::TextField(card, "passwordField", TextNames::PasswordText, FieldSize, {});
    password.SetMaxLength(MaxPasswordLetters);
    password.SetMasked(true);
    passwordField = password.Weak<InputField>();
    // The error's line keeps its room while nothing is wrong, so the buttons
    // below it stay where the player's finger is.
    auto& errorLine = card.AddChild("errorLine");
    errorLine.Rect().Place({0.5f, 0.5f}, ErrorSize);
    auto& error = Ui::Text(errorLine, "errorText", TextNames::ErrorText, Theme::SmallSize, ErrorSize);
    error.SetColor(Theme::OrangeDeep);
    error.SetAutoSize(true, Theme::SmallSize * 0.8f, Theme::SmallSize); // two lines where need be
    errorText = error.Weak<Label>();
    auto& choices = card.AddChild("choices");
    choices.Rect().Place({0.5f, 0.5f}, {2 * HalfRowSize.x + HalfRowGap, HalfRowSize.y});
    // Centres at -195 and 195 put the buttons at -380 to -10 and 10 to 380, which leaves the gap
    // of 20 and fills the 760 of the row.
    const float half = (HalfRowSize.x + HalfRowGap) / 2;
    auto& passwordSignIn =
        Ui::PrimaryButton(choices, "passwordSignInButton", TextNames::ingame189, {-half, 0}, HalfRowSize);
    passwordSignIn.OnClick.Connect([this] { Submit(AccountChoice::Action::SignIn); });
    auto& create = Ui::SecondaryButton(choices, "newAccountButton", TextNames::NewAccountText, {half, 0}, HalfRowSize);
    create.OnClick.Connect([this] { Submit(AccountChoice::Action::Create); });
    auto& cancel = Ui::SecondaryButton(card, "cancelButton", TextNames::Mptext47, {}, CancelSize);
    cancel.OnClick.Connect([this] { OnBackClick(); });
    ClearError();
}

Task<AccountChoice> AccountChooserView::Ask(Platform::AuthProvider askedProvider,
                                            std::vector<Services::ProviderAccount> accounts)
{
    // Settles an earlier question before its source is replaced below; otherwise its waiter would
    // never get this cancelled answer.
    Answer({});
    provider = askedProvider;
    // The newest accounts, newest first.
    shown.assign(accounts.rbegin(), accounts.rend());
    // With five accounts listed oldest first, A to E, shown becomes E, D, C.
    if (shown.size() > ShownAccounts) shown.resize(ShownAccounts);
    pending.emplace();
    closedByPlayer = false;
    // Taken before anything can settle the question, because Answer empties pending and the task
    // could no longer be had from it.
    auto task = pending->GetTask();
    auto* nav = Navigation();
    // Without navigation no popup opens and no one could answer, so the returned task is already
    // cancelled.
    if (!nav) {
        Answer({});
        return task;
    }
    if (GetNode().ActiveSelf() && !Closed()) OnOpenStart(); // already open: show the new offer in place
    else nav->OpenPopupByName(ViewId(), nullptr, false);
    return task;
}

// The flag is set by every OnViewClose and cleared only by Ask, so a close during a try is still
// seen when the try ends.
bool AccountChooserView::StillOpen() { return !closedByPlayer && GetNode().ActiveSelf() && !Closed(); }

Task<AccountChoice> AccountChooserView::Retry(TextNames reason)
{
    Answer({});
    // Checked before arming pending: a closed view would have no button left to settle the new
    // question.
    if (!StillOpen()) return FromResult(AccountChoice{});
    pending.emplace();
    ShowError(reason);
    return pending->GetTask();
}

void AccountChooserView::Finish()
{
    // Does nothing after a normal choice, which has already emptied pending; a question still
    // waiting ends as cancelled.
    Answer({});
    if (StillOpen()) GamePopupView<AccountChooserView>::OnBackClick(); // its own close motion
}

// Brings the card in line with provider and shown, which Ask sets beforehand. It leaves pending
// alone, since Ask has already armed it and also calls this directly on an open chooser.
void AccountChooserView::OnOpenStart()
{
    if (auto* title = titleText.Get())
        Ui::SetText(*title, provider == Platform::AuthProvider::Facebook ? TextNames::FacebookConnectText
                                                                         : TextNames::ingame538);
    if (auto* prompt = promptText.Get()) prompt->GetNode().SetActive(!shown.empty());
    const auto rows = static_cast<int>(shown.size());
    for (int i = 0; i < ShownAccounts; ++i) {
        auto* row = accountButtons[i].Get();
        if (!row) continue;
        bool used = i < rows;
        row->GetNode().SetActive(used);
        if (used) Ui::SetButtonText(*row, shown[i].Name);
    }
    // Two accounts add 2 * 156 + 106 = 418 to the bare height; with none, the prompt is hidden and
    // its room goes too.
    if (auto* card = cardNode.Get())
        card->Rect().SetSizeDelta(
            {CardWidth, BareHeight + static_cast<float>(rows) * RowHeight + (rows > 0 ? PromptHeight : 0)});
    if (auto* field = nameField.Get()) field->SetText("");
    if (auto* field = passwordField.Get()) field->SetText("");
    ClearError();
}

void AccountChooserView::OnViewClose()
{
    GamePopupView<AccountChooserView>::OnViewClose();
    // Set before the answer goes out, so that a waiter resumed by it already finds StillOpen
    // false.
    closedByPlayer = true;
    if (auto* field = passwordField.Get()) field->SetText("");
    Answer({}); // closed before a choice: cancelled
}

// Settles the waiting question at most once; with none waiting, the choice is dropped.
void AccountChooserView::Answer(AccountChoice choice)
{
    if (!pending) return;
    // The source leaves pending before the result is set. A waiter that resumes inside SetResult
    // and calls Retry can then arm a new question without this call wiping it.
    auto source = std::move(*pending);
    pending.reset();
    source.SetResult(std::move(choice));
}

void AccountChooserView::ShowError(TextNames reason)
{
    if (auto* error = errorText.Get()) {
        Ui::SetText(*error, reason);
        error->GetNode().SetActive(true);
    }
}

void AccountChooserView::ClearError()
{
    if (auto* error = errorText.Get()) error->GetNode().SetActive(false);
}

void AccountChooserView::Pick(int row)
{
    // An empty pending means that a choice is already being tried, so a second tap is ignored. The
    // row is checked against shown, which may hold fewer accounts than there are buttons.
    if (!pending || Closed() || row >= static_cast<int>(shown.size())) return;
    ClearError(); // while it is tried
    Answer({.What = AccountChoice::Action::Pick, .Picked = shown[row], .Name = {}, .Password = {}});
}

void AccountChooserView::Submit(AccountChoice::Action action)
{
    if (!pending || Closed()) return;
    // The name is trimmed but the password is taken exactly as typed, so blanks in it count.
    auto name = Trimmed(nameField ? nameField->Text() : std::string());
    auto password = passwordField ? passwordField->Text() : std::string();
    // Both refusals return before Answer, so the same question stays open with the typed text in
    // place. " ab " trims to two letters and is refused.
    if (Letters(name) < MinNameLetters) return ShowError(TextNames::ingame194);
    if (Letters(password) < MinPasswordLetters) return ShowError(TextNames::PasswordTooShortText);
    // The password is not kept on screen while it is tried, nor after.
    if (auto* field = passwordField.Get()) field->SetText("");
    ClearError();
    Answer({.What = action, .Picked = std::nullopt, .Name = name, .Password = std::move(password)});
}

} // namespace Tamarind::UI
