/*
 * Gives the handlers their common way to the cloud account. SignInToCloud asks Cloud() for the
 * service on each call, so a missing service surfaces as a CloudError.
 */
#include "online/accounts/handlers/AuthHandler.h"

#include "engine/Log.h"
#include "platform/Services.h"
#include "platform/cloud/CloudError.h"

namespace Tamarind::UserManagement::Handlers {

AuthResult AuthHandler::NewResult(AuthType loginType) { return AuthResult(loginType); }

Platform::ProviderCredential AuthHandler::Credential(Platform::AuthProvider provider, std::string token)
{
    Platform::ProviderCredential credential;
    credential.Provider = provider;
    credential.Token = std::move(token);
    return credential;
}

Platform::CloudAuth& AuthHandler::Cloud()
{
    auto* services = Platform::Services::Current();
    // The services object and its Auth member may each be null; both cases end in the same error,
    // so callers get a reference they need not check.
    if (!services || !services->Auth)
        throw Platform::CloudError(Platform::CloudErrorCode::Unavailable, "The game runs without cloud accounts.");
    return *services->Auth;
}

Engine::Task<Platform::CloudUser> AuthHandler::SignInToCloud(Platform::ProviderCredential credential)
{
    auto user = co_await Cloud().SignInWithCredential(credential);
    // A failed sign-in throws out of the co_await above, so this line is reached on success alone.
    LogSignedIn(user);
    co_return user;
}

void AuthHandler::LogSignedIn(const Platform::CloudUser& user)
{
    Engine::Log::Info("User signed in successfully: {0} ({1})", user.DisplayName, user.UserId);
}

} // namespace Tamarind::UserManagement::Handlers
