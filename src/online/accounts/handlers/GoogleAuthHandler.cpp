/*
 * Runs the Google link as a routine that waits for the chooser, pauses, signs in to the cloud and
 * then reports. Register starts it, and each exit of DoIt goes through Report with a result whose
 * IsSuccess turns true only once the cloud sign-in has completed. SignIn takes a separate silent
 * path that ignores the stored result and does not use the callback.
 */
#include "online/accounts/handlers/GoogleAuthHandler.h"

#include "core/errors/DescriptiveError.h"
#include "engine/Log.h"

namespace Tamarind::UserManagement::ConnectViews {

namespace Log = Engine::Log;
using Handlers::AuthHandler;
using Platform::AuthProvider;

namespace {
Engine::Task<void> SignInSilently()
{
    try {
        auto login = co_await Services::ProviderLogin::Silent(AuthProvider::Google);
        // Stays inside the try with the silent login, so a refusal by the cloud is logged in the
        // same way and the task still completes.
        co_await AuthHandler::SignInToCloud(AuthHandler::Credential(AuthProvider::Google, login.Token));
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "Google silent sign-in");
    }
}
} // namespace

void GoogleAuthHandler::Register(ResultCallback resultCallback)
{
    // Has to be set before the routine starts or the catch below runs, since both answer through
    // it.
    resultHandler = std::move(resultCallback);
    Log::Info("Register.");
    auto result = NewResult(AuthType::Google);
    try {
        // The chooser always offers every account, so unlike a phone's
        // library nothing has to be signed out first to get the choice; the
        // account chosen last stays remembered if the player cancels.
        StartRoutine(DoIt(Services::ProviderLogin::Interactive(AuthProvider::Google)));
    } catch (const std::exception& e) {
        Log::Error("Google sign-in could not start: {}", e.what());
        DescriptiveError::Log(e, "Google sign-in");
        Report(result);
    }
}

Routine GoogleAuthHandler::DoIt(LoginTask googleTask)
{
    co_await WaitForTask(googleTask, 0);
    Log::Info("co routine started");
    if (googleTask.IsFaulted()) Log::Error("Google sign-in failed: {}", googleTask.ErrorMessage());
    co_await Engine::Seconds(SettleSeconds);
    auto result = NewResult(AuthType::Google);
    std::optional<Services::ProviderLogin::Login> login;
    if (googleTask.IsCompleted()) login = googleTask.Result();
    // One test covers three endings: a faulted task leaves login empty, a cancelled chooser
    // completes with an empty optional, and an empty token cannot be used to sign in.
    if (!login || login->Token.empty()) {
        Report(result);
        co_return;
    }
    result.SocialId = login->Token;
    Engine::Task<Platform::CloudUser> signIn;
    // This try covers the start of the sign-in; a failure while it runs is read from the task
    // after the wait. signIn is declared outside so that it is still there to wait for.
    try {
        signIn = SignInToCloud(Credential(AuthProvider::Google, login->Token));
    } catch (const std::exception& e) {
        Log::Error("The cloud sign-in could not start: {}", e.what());
        Report(result);
        co_return;
    }
    co_await WaitForTask(signIn, 0);
    if (signIn.IsCompleted()) result.IsSuccess = true;
    else Log::Error("The cloud refused the Google sign-in: {}", signIn.ErrorMessage());
    Report(result);
}

Engine::Task<void> GoogleAuthHandler::SignIn(AuthResult) { return SignInSilently(); }

void GoogleAuthHandler::Logout(AuthResult) { Services::ProviderLogin::SignOut(AuthProvider::Google); }

void GoogleAuthHandler::Report(const AuthResult& result)
{
    if (resultHandler) resultHandler(result);
}

} // namespace Tamarind::UserManagement::ConnectViews
