#pragma once
// AccountChooserView: the account chooser of the Google and Facebook
// sign-ins. It lists the accounts the provider knows, offers a new account
// under a name the player types, and can be cancelled (its cancel button,
// the general close button, the back key, or any other way it closes before
// a choice). Each Ask gets exactly one answer.

#include "core/navigation/GamePopupView.h"
#include "engine/Task.h"
#include "online/accounts/IdentityDirectory.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Button;
class InputField;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

struct AccountChoice {
    bool Cancelled = true;
    std::optional<Services::ProviderAccount> Picked; // an existing account
    std::string NewName;                             // else a new account of this name
};

class AccountChooserView : public GamePopupView<AccountChooserView> {
public:
    static constexpr Engine::Vec2 CardSize{960, 1560};
    static constexpr int ShownAccounts = 4; // the newest ones
    static constexpr int MinNameLetters = 3;
    static constexpr int MaxNameLetters = 25; // within the provider's 100 bytes

    void Build(Engine::Node& content);
    // Opens the chooser for these accounts. A chooser still waiting for an
    // answer is answered as cancelled first.
    Engine::Task<AccountChoice> Ask(Platform::AuthProvider provider, std::vector<Services::ProviderAccount> accounts);

    void OnOpenStart() override;
    void OnViewClose() override;

private:
    void Answer(AccountChoice choice);
    void Pick(int row);
    void CreateAccount();

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> promptText;
    Engine::Ref<Engine::Label> errorText;
    Engine::Ref<Engine::Button> createButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::InputField> nameField;
    std::array<Engine::Ref<Engine::Button>, ShownAccounts> accountButtons;
    Platform::AuthProvider provider = Platform::AuthProvider::Google;
    std::vector<Services::ProviderAccount> shown;
    std::optional<Engine::TaskSource<AccountChoice>> pending;
};

} // namespace Tamarind::UI
