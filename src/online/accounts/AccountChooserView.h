#pragma once
// AccountChooserView: the account chooser of the Google and Facebook
// sign-ins. It lists the accounts this install has signed in with, offers
// another account by name and password and a new account with a name and a
// password, and can be cancelled (its cancel button, the general close
// button, the back key, or any other way it closes before a choice works).
//
// A choice leaves the chooser open while the sign-in is tried: Retry shows
// why it failed (a wrong password, a taken name) and waits for the next
// choice, Finish closes it. The password field is masked, and a password
// leaves the view only inside the choice.

#include "core/localisation/TextNames.h"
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
    enum class Action { Cancel, Pick, SignIn, Create };
    Action What = Action::Cancel;
    std::optional<Services::ProviderAccount> Picked; // Pick: one of this install's accounts
    std::string Name;                                // SignIn, Create
    std::string Password;                            // SignIn, Create; a secret
    bool Cancelled() const { return What == Action::Cancel; }
};

class AccountChooserView : public GamePopupView<AccountChooserView> {
public:
    static constexpr float CardWidth = 960;
    static constexpr int ShownAccounts = 3; // the newest ones
    static constexpr int MinNameLetters = 3;
    static constexpr int MaxNameLetters = 25; // within the provider's 100 bytes
    static constexpr int MinPasswordLetters = 6;
    static constexpr int MaxPasswordLetters = 64;

    void Build(Engine::Node& content);
    // Opens the chooser for these accounts. A chooser still waiting for an
    // answer is answered as cancelled first.
    Engine::Task<AccountChoice> Ask(Platform::AuthProvider provider, std::vector<Services::ProviderAccount> accounts);
    // The last choice did not work: shows why and waits for the next one.
    // Answers cancelled at once when the chooser has been closed meanwhile.
    Engine::Task<AccountChoice> Retry(TextNames reason);
    // The last choice worked: closes the chooser.
    void Finish();
    // Open, and not closed by the player since the last choice.
    bool StillOpen();

    void OnOpenStart() override;
    void OnViewClose() override;

private:
    void Answer(AccountChoice choice);
    void Pick(int row);
    void Submit(AccountChoice::Action action);
    void ShowError(TextNames reason);
    void ClearError();

    Engine::Ref<Engine::Node> cardNode;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> promptText;
    Engine::Ref<Engine::Label> errorText;
    Engine::Ref<Engine::InputField> nameField;
    Engine::Ref<Engine::InputField> passwordField;
    std::array<Engine::Ref<Engine::Button>, ShownAccounts> accountButtons;
    Platform::AuthProvider provider = Platform::AuthProvider::Google;
    std::vector<Services::ProviderAccount> shown;
    std::optional<Engine::TaskSource<AccountChoice>> pending;
    bool closedByPlayer = false;
};

} // namespace Tamarind::UI
