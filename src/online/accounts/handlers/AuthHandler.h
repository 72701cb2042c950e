#pragma once
// AuthHandler: one login type's way to its provider and to the cloud
// account. Each handler is a scene component that the authentication
// service finds by its class:
// - Register: the interactive link the sign-in screen starts; its outcome
//   (an AuthResult of the handler's own type, IsSuccess false on any
//   failure or cancel) comes back through the callback, on the main thread;
// - SignIn: the silent sign-in again at start-up with the stored result;
// - Logout: the provider's own sign-out, before the cloud user is deleted.
// Tokens pass through here and are never written to the log.

#include "core/component/TamBehaviour.h"
#include "core/records/AuthResult.h"
#include "engine/Task.h"
#include "platform/cloud/CloudAuth.h"

#include <functional>

namespace Tamarind::UserManagement::Handlers {

class AuthHandler : public TamBehaviour {
public:
    using ResultCallback = std::function<void(AuthResult)>;

    virtual void Register(ResultCallback resultCallback) = 0;
    virtual Engine::Task<void> SignIn(AuthResult lastLoginInfo) = 0;
    virtual void Logout(AuthResult lastLoginInfo) = 0;

    // A result of that type, not (yet) successful.
    static AuthResult NewResult(AuthType loginType);
    static Platform::ProviderCredential Credential(Platform::AuthProvider provider, std::string token);
    // The installed cloud accounts; throws CloudError(Unavailable) without.
    static Platform::CloudAuth& Cloud();
    // Signs in to the cloud with a provider's credential and logs who.
    static Engine::Task<Platform::CloudUser> SignInToCloud(Platform::ProviderCredential credential);
    static void LogSignedIn(const Platform::CloudUser& user);
};

} // namespace Tamarind::UserManagement::Handlers
