#pragma once
// FacebookAuthHandler: Facebook accounts through the account chooser. The
// link keeps the access token and the Facebook user id in the result, and
// the start-up signs in again with a token refreshed silently for the linked
// account (the stored one when that cannot be had); a refused token fails
// that sign-in. A cancelled link forgets a stored Facebook result,
// and only that: a result of another login type (a Google link) stays.

#include "online/accounts/ProviderLogin.h"
#include "online/accounts/handlers/AuthHandler.h"

#include <optional>

namespace Tamarind::UserManagement::ConnectViews {

class FacebookAuthHandler : public Handlers::AuthHandler {
public:
    static constexpr const char* ActivationEvent = "fb_mobile_activate_app";

    // Tells the social network the app was started.
    void OnCreated() override;
    void Register(ResultCallback resultCallback) override;
    // Fails with the cloud's error, also when no token is stored.
    Engine::Task<void> SignIn(AuthResult lastLoginInfo) override;
    // Forgets the Facebook account.
    void Logout(AuthResult lastLoginInfo) override;

private:
    using LoginTask = Engine::Task<std::optional<Services::ProviderLogin::Login>>;
    static void ActivateFb();
    void CreateAuth();
    Routine AuthCallback(LoginTask loginTask);
    void Report(const AuthResult& result);

    ResultCallback resultHandler;
};

} // namespace Tamarind::UserManagement::ConnectViews
