#include "online/accounts/AccountChooserView.h"

#include "core/localisation/TextLocalisation.h"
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
constexpr float TitleTop = 100;
constexpr Vec2 LineSize{800, 90};
constexpr Vec2 PromptPosition{0, 560};
constexpr float FirstRowY = 420;
constexpr float RowStep = 150;
constexpr Vec2 RowSize{760, 130};
constexpr Vec2 AnotherPosition{0, -20};
constexpr Vec2 NamePosition{0, -130};
constexpr Vec2 PasswordPosition{0, -265};
constexpr Vec2 FieldSize{760, 115};
constexpr Vec2 ErrorPosition{0, -370};
constexpr Vec2 SignInPosition{-195, -480};
constexpr Vec2 CreatePosition{195, -480};
constexpr Vec2 HalfRowSize{370, 120};
constexpr Vec2 CancelPosition{0, -640};
constexpr Vec2 CancelSize{760, 120};
// The card is as tall as the rows it shows: without accounts it is this much
// lower, else a row step lower for each row it does not need; the list and the
// form close up by half of that each, so no empty space stands between them.
constexpr float AccountsHeight = 530;

std::string Text(TextNames name) { return TextLocalisation::Text(name); }

int Letters(const std::string& utf8)
{
    int count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

std::string Trimmed(const std::string& text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void AccountChooserView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize);
    titleText = Ui::Title(card, "titleText", TitleTop).Weak<Label>();
    auto& list = card.AddChild("list");
    list.Rect().Place({0.5f, 0.5f}, {0, 0});
    listNode = list.Weak();
    auto& prompt =
        Ui::Text(list, "promptText", TextNames::ChooseAccountText, Theme::BodySize, LineSize, PromptPosition);
    prompt.SetColor(Theme::CocoaSoft);
    promptText = prompt.Weak<Label>();
    for (int i = 0; i < ShownAccounts; ++i) {
        auto& row = Ui::SecondaryButton(list, fmt::format("account{}", i), {0, FirstRowY - i * RowStep}, RowSize);
        row.OnClick.Connect([this, i] { Pick(i); });
        // Account names come from the provider: shown as they are, never as markup.
        Ui::ButtonLabel(row).SetRichText(false);
        accountButtons[i] = row.Weak<Button>();
    }
    auto& form = card.AddChild("form");
    form.Rect().Place({0.5f, 0.5f}, {0, 0});
    formNode = form.Weak();
    cardNode = card.Weak();
    auto& another =
        Ui::Text(form, "anotherText", TextNames::AnotherAccountText, Theme::BodySize, LineSize, AnotherPosition);
    another.SetColor(Theme::CocoaSoft);
    auto& name = Ui::TextField(form, "nameField", TextNames::ingame171, FieldSize, NamePosition);
    name.SetMaxLength(MaxNameLetters);
    nameField = name.Weak<InputField>();
    auto& password = Ui::TextField(form, "passwordField", TextNames::PasswordText, FieldSize, PasswordPosition);
    password.SetMaxLength(MaxPasswordLetters);
    password.SetMasked(true);
    passwordField = password.Weak<InputField>();
    auto& error = Ui::Text(form, "errorText", "", Theme::SmallSize, LineSize, ErrorPosition);
    error.SetColor(Theme::OrangeDeep);
    errorText = error.Weak<Label>();
    auto& passwordSignIn =
        Ui::PrimaryButton(form, "passwordSignInButton", TextNames::ingame189, SignInPosition, HalfRowSize);
    passwordSignIn.OnClick.Connect([this] { Submit(AccountChoice::Action::SignIn); });
    auto& create =
        Ui::SecondaryButton(form, "newAccountButton", TextNames::NewAccountText, CreatePosition, HalfRowSize);
    create.OnClick.Connect([this] { Submit(AccountChoice::Action::Create); });
    auto& cancel = Ui::SecondaryButton(form, "cancelButton", TextNames::Mptext47, CancelPosition, CancelSize);
    cancel.OnClick.Connect([this] { OnBackClick(); });
}

Task<AccountChoice> AccountChooserView::Ask(Platform::AuthProvider askedProvider,
                                            std::vector<Services::ProviderAccount> accounts)
{
    Answer({});
    provider = askedProvider;
    // The newest accounts, newest first.
    shown.assign(accounts.rbegin(), accounts.rend());
    if (shown.size() > ShownAccounts) shown.resize(ShownAccounts);
    pending.emplace();
    closedByPlayer = false;
    auto task = pending->GetTask();
    auto* nav = Navigation();
    if (!nav) {
        Answer({});
        return task;
    }
    if (GetNode().ActiveSelf() && !Closed()) OnOpenStart(); // already open: show the new offer in place
    else nav->OpenPopupByName(ViewId(), nullptr, false);
    return task;
}

bool AccountChooserView::StillOpen() { return !closedByPlayer && GetNode().ActiveSelf() && !Closed(); }

Task<AccountChoice> AccountChooserView::Retry(TextNames reason)
{
    Answer({});
    if (!StillOpen()) return FromResult(AccountChoice{});
    pending.emplace();
    ShowError(reason);
    return pending->GetTask();
}

void AccountChooserView::Finish()
{
    Answer({});
    if (StillOpen()) GamePopupView<AccountChooserView>::OnBackClick(); // its own close motion
}

void AccountChooserView::OnOpenStart()
{
    if (auto* title = titleText.Get())
        title->SetText(
            Text(provider == Platform::AuthProvider::Facebook ? TextNames::FacebookConnectText : TextNames::ingame538));
    if (auto* prompt = promptText.Get()) prompt->GetNode().SetActive(!shown.empty());
    const auto rows = static_cast<int>(shown.size());
    const float lift = rows == 0 ? AccountsHeight : static_cast<float>(ShownAccounts - rows) * RowStep;
    if (auto* card = cardNode.Get()) card->Rect().SetSizeDelta({CardSize.x, CardSize.y - lift});
    if (auto* list = listNode.Get()) list->Rect().SetAnchoredPosition({0, -lift / 2});
    if (auto* form = formNode.Get()) form->Rect().SetAnchoredPosition({0, lift / 2});
    for (int i = 0; i < ShownAccounts; ++i) {
        auto* row = accountButtons[i].Get();
        if (!row) continue;
        bool used = i < static_cast<int>(shown.size());
        row->GetNode().SetActive(used);
        if (used) Ui::SetButtonText(*row, shown[i].Name);
    }
    if (auto* field = nameField.Get()) field->SetText("");
    if (auto* field = passwordField.Get()) field->SetText("");
    ClearError();
}

void AccountChooserView::OnViewClose()
{
    GamePopupView<AccountChooserView>::OnViewClose();
    closedByPlayer = true;
    if (auto* field = passwordField.Get()) field->SetText("");
    Answer({}); // closed before a choice: cancelled
}

void AccountChooserView::Answer(AccountChoice choice)
{
    if (!pending) return;
    auto source = std::move(*pending);
    pending.reset();
    source.SetResult(std::move(choice));
}

void AccountChooserView::ShowError(TextNames reason)
{
    if (auto* error = errorText.Get()) error->SetText(Text(reason));
}

void AccountChooserView::ClearError()
{
    if (auto* error = errorText.Get()) error->SetText("");
}

void AccountChooserView::Pick(int row)
{
    if (!pending || Closed() || row >= static_cast<int>(shown.size())) return;
    ClearError(); // while it is tried
    Answer({.What = AccountChoice::Action::Pick, .Picked = shown[row], .Name = {}, .Password = {}});
}

void AccountChooserView::Submit(AccountChoice::Action action)
{
    if (!pending || Closed()) return;
    auto name = Trimmed(nameField ? nameField->Text() : std::string());
    auto password = passwordField ? passwordField->Text() : std::string();
    if (Letters(name) < MinNameLetters) return ShowError(TextNames::ingame194);
    if (Letters(password) < MinPasswordLetters) return ShowError(TextNames::PasswordTooShortText);
    // The password is not kept on screen while it is tried, nor after.
    if (auto* field = passwordField.Get()) field->SetText("");
    ClearError();
    Answer({.What = action, .Picked = std::nullopt, .Name = name, .Password = std::move(password)});
}

} // namespace Tamarind::UI