#include "online/accounts/handlers/FacebookAuthHandler.h"

#include "core/errors/DescriptiveError.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "platform/cloud/CloudError.h"

namespace Tamarind::UserManagement::ConnectViews {

namespace Log = Engine::Log;
using Handlers::AuthHandler;
using Platform::AuthProvider;

namespace {
// An access token lasts an hour. As a phone's provider library does, the
// login refreshes it silently for the account linked last, and the fresh
// token is kept in the stored result; only without one (or when the refresh
// fails) is the stored token tried as it is.
Engine::Task<void> SignInWithToken(std::optional<std::string> accessToken)
{
    try {
        if (Services::ProviderLogin::HasRememberedAccount(AuthProvider::Facebook)) {
            auto login = co_await Services::ProviderLogin::Silent(AuthProvider::Facebook);
            accessToken = login.Token;
            if (auto stored = LS::Get(SKe::AuthResult); stored && stored->LoginType == AuthType::Facebook) {
                stored->AccessToken = login.Token;
                LS::Set(SKe::AuthResult, stored);
            }
        }
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Facebook token refresh");
    }
    if (!accessToken || accessToken->empty())
        throw Platform::CloudError(Platform::CloudErrorCode::Unauthenticated, "No Facebook access token is stored.");
    co_await AuthHandler::SignInToCloud(AuthHandler::Credential(AuthProvider::Facebook, *accessToken));
}
} // namespace

void FacebookAuthHandler::OnCreated() { ActivateFb(); }

void FacebookAuthHandler::ActivateFb()
{
    auto* services = Platform::Services::Current();
    if (services && services->SocialEvents) services->SocialEvents->LogEvent(ActivationEvent);
}

void FacebookAuthHandler::Register(ResultCallback resultCallback)
{
    resultHandler = std::move(resultCallback);
    ActivateFb();
    CreateAuth();
}

void FacebookAuthHandler::CreateAuth()
{
    try {
        StartRoutine(AuthCallback(Services::ProviderLogin::Interactive(AuthProvider::Facebook)));
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Facebook login");
        Report(NewResult(AuthType::Facebook));
    }
}

Routine FacebookAuthHandler::AuthCallback(LoginTask loginTask)
{
    co_await WaitForTask(loginTask, 0);
    std::optional<Services::ProviderLogin::Login> login;
    if (loginTask.IsCompleted()) login = loginTask.Result();
    if (login) Log::Info("UserId: {}", login->Account.Subject);
    if (loginTask.IsFaulted()) Log::Info("Error: {}", loginTask.ErrorMessage());
    auto result = NewResult(AuthType::Facebook);
    if (loginTask.IsFaulted()) {
        Report(result);
        co_return;
    }
    if (!login) {
        // A stored Facebook result is forgotten, so the next start does not
        // sign in with a login the player has just turned down; a link of
        // another type is none of this login's business.
        if (auto stored = LS::Get(SKe::AuthResult); stored && stored->LoginType == AuthType::Facebook)
            LS::Set(SKe::AuthResult, std::nullopt);
        Log::Info("User cancelled login");
        Report(result);
        co_return;
    }
    result.AccessToken = login->Token;
    result.SocialId = login->Account.Subject;
    auto signIn = SignInToCloud(Credential(AuthProvider::Facebook, login->Token));
    co_await WaitForTask(signIn, 0);
    if (signIn.IsCompleted()) result.IsSuccess = true;
    else Log::Error("The cloud refused the Facebook sign-in: {}", signIn.ErrorMessage());
    Report(result);
}

Engine::Task<void> FacebookAuthHandler::SignIn(AuthResult lastLoginInfo)
{
    return SignInWithToken(std::move(lastLoginInfo.AccessToken));
}

void FacebookAuthHandler::Logout(AuthResult) { Services::ProviderLogin::SignOut(AuthProvider::Facebook); }

void FacebookAuthHandler::Report(const AuthResult& result)
{
    if (resultHandler) resultHandler(result);
}

} // namespace Tamarind::UserManagement::ConnectViews
