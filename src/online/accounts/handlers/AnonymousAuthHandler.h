#pragma once
// AnonymousAuthHandler: the cloud's anonymous account. There is nothing to
// link, so Register only keeps the callback; the sign-in screen stores the
// anonymous result itself.

#include "online/accounts/handlers/AuthHandler.h"

namespace Tamarind::UserManagement::ConnectViews {

class AnonymousAuthHandler : public Handlers::AuthHandler {
public:
    void Register(ResultCallback resultCallback) override { resultHandler = std::move(resultCallback); }
    // Fails with the cloud's error.
    Engine::Task<void> SignIn(AuthResult lastLoginInfo) override;
    // Signs out of the cloud.
    void Logout(AuthResult lastLoginInfo) override;

private:
    ResultCallback resultHandler;
};

} // namespace Tamarind::UserManagement::ConnectViews
