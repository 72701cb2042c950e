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
constexpr Vec2 PromptPosition{0, 560};
constexpr Vec2 LineSize{800, 90};
constexpr float FirstRowY = 400;
constexpr float RowStep = 160;
constexpr Vec2 RowSize{760, 135};
constexpr Vec2 FieldPosition{0, -280};
constexpr Vec2 ErrorPosition{0, -385};
constexpr Vec2 CreatePosition{0, -500};
constexpr Vec2 CancelPosition{0, -660};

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
    auto& prompt = Ui::Text(card, "promptText", "", Theme::BodySize, LineSize, PromptPosition);
    prompt.SetColor(Theme::CocoaSoft);
    promptText = prompt.Weak<Label>();
    for (int i = 0; i < ShownAccounts; ++i) {
        auto& row = Ui::SecondaryButton(card, fmt::format("account{}", i), {0, FirstRowY - i * RowStep}, RowSize);
        row.OnClick.Connect([this, i] { Pick(i); });
        // Account names come from the provider: shown as they are, never as markup.
        Ui::ButtonLabel(row).SetRichText(false);
        accountButtons[i] = row.Weak<Button>();
    }
    auto& field = Ui::TextField(card, "nameField", "", RowSize, FieldPosition);
    field.SetMaxLength(MaxNameLetters);
    nameField = field.Weak<InputField>();
    auto& error = Ui::Text(card, "errorText", "", Theme::SmallSize, LineSize, ErrorPosition);
    error.SetColor(Theme::OrangeDeep);
    errorText = error.Weak<Label>();
    auto& create = Ui::PrimaryButton(card, "newAccountButton", CreatePosition, RowSize);
    create.OnClick.Connect([this] { CreateAccount(); });
    createButton = create.Weak<Button>();
    auto& cancel = Ui::SecondaryButton(card, "cancelButton", CancelPosition, RowSize);
    cancel.OnClick.Connect([this] { OnBackClick(); });
    cancelButton = cancel.Weak<Button>();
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

void AccountChooserView::OnOpenStart()
{
    if (auto* title = titleText.Get())
        title->SetText(
            Text(provider == Platform::AuthProvider::Facebook ? TextNames::FacebookConnectText : TextNames::ingame538));
    if (auto* prompt = promptText.Get()) prompt->SetText(Text(TextNames::ChooseAccountText));
    if (auto* create = createButton.Get()) Ui::SetButtonText(*create, Text(TextNames::NewAccountText));
    if (auto* cancel = cancelButton.Get()) Ui::SetButtonText(*cancel, Text(TextNames::Mptext47));
    if (auto* field = nameField.Get())
        if (auto* hint = field->GetNode().Find("placeholder"))
            hint->GetComponent<Label>()->SetText(Text(TextNames::ingame171));
    for (int i = 0; i < ShownAccounts; ++i) {
        auto* row = accountButtons[i].Get();
        if (!row) continue;
        bool used = i < static_cast<int>(shown.size());
        row->GetNode().SetActive(used);
        if (used) Ui::SetButtonText(*row, shown[i].Name);
    }
    if (auto* field = nameField.Get()) field->SetText("");
    if (auto* error = errorText.Get()) error->SetText("");
}

void AccountChooserView::OnViewClose()
{
    GamePopupView<AccountChooserView>::OnViewClose();
    Answer({}); // closed before a choice: cancelled
}

void AccountChooserView::Answer(AccountChoice choice)
{
    if (!pending) return;
    auto source = std::move(*pending);
    pending.reset();
    source.SetResult(std::move(choice));
}

void AccountChooserView::Pick(int row)
{
    if (!pending || Closed() || row >= static_cast<int>(shown.size())) return;
    AccountChoice choice{.Cancelled = false, .Picked = shown[row], .NewName = {}};
    GamePopupView<AccountChooserView>::OnBackClick(); // its own close motion
    Answer(std::move(choice));
}

void AccountChooserView::CreateAccount()
{
    if (!pending || Closed()) return;
    auto name = Trimmed(nameField ? nameField->Text() : std::string());
    if (Letters(name) < MinNameLetters) {
        if (auto* error = errorText.Get()) error->SetText(Text(TextNames::ingame194));
        return;
    }
    GamePopupView<AccountChooserView>::OnBackClick();
    Answer({.Cancelled = false, .Picked = std::nullopt, .NewName = name});
}

} // namespace Tamarind::UI
