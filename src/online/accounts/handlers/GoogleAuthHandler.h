#pragma once
// GoogleAuthHandler: Google accounts through the account chooser. The link
// signs in to the cloud with the chosen account's id token, which links the
// current anonymous cloud user (its id stays); the start-up signs in again
// silently with the account chosen last. A failed silent sign-in is sent
// to the crash reporter and does not fail the start-up: the cloud keeps its
// own sign-in across starts, so the player is still signed in as before.

#include "online/accounts/ProviderLogin.h"
#include "online/accounts/handlers/AuthHandler.h"

#include <optional>

namespace Tamarind::UserManagement::ConnectViews {

class GoogleAuthHandler : public Handlers::AuthHandler {
public:
    // Seconds between the chooser's answer and the cloud sign-in, so that
    // the chooser's close motion ends first.
    static constexpr float SettleSeconds = 1;

    void Register(ResultCallback resultCallback) override;
    Engine::Task<void> SignIn(AuthResult lastLoginInfo) override;
    // Forgets the account chosen last.
    void Logout(AuthResult lastLoginInfo) override;

private:
    using LoginTask = Engine::Task<std::optional<Services::ProviderLogin::Login>>;
    Routine DoIt(LoginTask googleTask);
    void Report(const AuthResult& result);

    ResultCallback resultHandler;
};

} // namespace Tamarind::UserManagement::ConnectViews
