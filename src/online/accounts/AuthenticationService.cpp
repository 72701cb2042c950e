/*
 * Signs the player in to the cloud through the scene's handler for the stored login type, or
 * anonymously when none is stored. SignInFlow runs in a fixed order: sign-in, then
 * FollowNewCloudUser, then the record of the user id, so that LSh::UserId() is read only after the
 * stored id had its chance to move. Logout goes the other way and ends in a fresh anonymous user.
 * Handlers are looked up anew for each call, so the service holds no pointer to a scene component.
 */
#include "online/accounts/AuthenticationService.h"

#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "online/accounts/handlers/AnonymousAuthHandler.h"
#include "online/accounts/handlers/AppleAuthHandler.h"
#include "online/accounts/handlers/FacebookAuthHandler.h"
#include "online/accounts/handlers/GoogleAuthHandler.h"
#include "online/repositories/RecordedUserIdRepository.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace Tamarind::Services {

namespace Log = Engine::Log;
using UserManagement::Handlers::AuthHandler;
namespace Views = UserManagement::ConnectViews;

namespace {
using Finder = AuthHandler* (*)(Engine::Scene&);

// Gives every handler class a function of the same signature, so that different component types
// fit in one table.
template <class T>
AuthHandler* Find(Engine::Scene& scene)
{
    return scene.template FindActive<T>();
}

const std::map<AuthType, Finder>& HandlerTable()
{
    static const std::map<AuthType, Finder> table = {
        {AuthType::Anonymous, &Find<Views::AnonymousAuthHandler>},
        {AuthType::Facebook, &Find<Views::FacebookAuthHandler>},
        {AuthType::Google, &Find<Views::GoogleAuthHandler>},
        {AuthType::Apple, &Find<Views::AppleAuthHandler>},
    };
    return table;
}

// Turns a null handler into an exception, so callers can use the result without a check; the type
// serves only the message.
AuthHandler& Required(AuthHandler* handler, AuthType loginType)
{
    if (!handler)
        throw std::runtime_error(
            fmt::format("The sign-in handler of login type {} is not in the scene.", static_cast<int>(loginType)));
    return *handler;
}
} // namespace

// A type without a row throws here, while a missing scene or component comes back as null and is
// left to Required.
AuthHandler* AuthenticationService::GetHandler(AuthType loginType)
{
    auto row = HandlerTable().find(loginType);
    if (row == HandlerTable().end())
        throw std::invalid_argument(fmt::format("No sign-in handler for login type {}.", static_cast<int>(loginType)));
    auto* scene = Engine::Scene::Current();
    return scene ? row->second(*scene) : nullptr;
}

void AuthenticationService::Register(AuthType loginType, std::function<void(AuthResult)> resultCallback)
{
    try {
        // The lookup throws before the callback is handed over, and std::move alone moves nothing,
        // so the catch block can still report through it.
        Required(GetHandler(loginType), loginType).Register(std::move(resultCallback));
    } catch (const std::exception& e) {
        Log::Error("[AuthenticationService] {}", e.what());
        if (resultCallback) resultCallback(AuthHandler::NewResult(loginType));
    }
}

Engine::Task<void> AuthenticationService::SignIn() { return SignInFlow(); }

Engine::Task<void> AuthenticationService::SignInFlow()
{
    auto stored = LS::Get(SKe::AuthResult);
    // An error here leaves through the task and skips both steps below, so no id is moved or
    // recorded after a failed sign-in.
    if (stored) co_await Required(GetHandler(stored->LoginType), stored->LoginType).SignIn(*stored);
    else co_await SignInToCloudAnonymously();
    FollowNewCloudUser();
    co_await RecordedUserIdRepository::Update(AuthHandler::Cloud().CurrentUserId(), LSh::UserId());
}

void AuthenticationService::FollowNewCloudUser()
{
    auto& cloud = AuthHandler::Cloud();
    auto user = cloud.CurrentUser();
    // The id moves only when the stored user was lost and the present one is anonymous; a user
    // signed in through a provider never takes it over this way.
    if (!cloud.LostStoredUser() || !user || !user->IsAnonymous) return;
    try {
        auto& store = LocalStorageManager::Store();
        auto recorded = store.GetString(LSh::UserIdentityKey, {});
        // With "A" recorded and "B" signed in, the key becomes "B". Nothing recorded, or the same
        // id, needs no write.
        if (recorded.empty() || recorded == user->UserId) return;
        // The old user cannot be signed in again, and the cloud takes the
        // player's own writes only from the user signed in.
        Log::Warning("[AuthenticationService] The cloud user {} could not be signed in again; the player's id "
                     "follows the new cloud user {}",
                     recorded, user->UserId);
        store.SetString(LSh::UserIdentityKey, user->UserId);
        store.Save();
    } catch (const std::exception& e) {
        Log::Error("[AuthenticationService] The player's id could not follow the new cloud user: {}", e.what());
    }
}

Engine::Task<void> AuthenticationService::SignInToCloudAnonymously()
{
    try {
        co_await AuthHandler::Cloud().SignInAnonymously();
    } catch (const std::exception& e) {
        // Logged and thrown on, so that SignInFlow and LogoutFlow still fail with the sign-in's
        // own error.
        Log::Error("[AuthenticationService] The anonymous sign-in failed: {}", e.what());
        throw;
    }
}

Engine::Task<void> AuthenticationService::Logout() { return LogoutFlow(); }

Engine::Task<void> AuthenticationService::LogoutFlow()
{
    // The provider's sign-out needs the stored result, so it comes before the result is cleared. A
    // missing handler throws here and leaves both the result and the cloud user in place.
    if (auto stored = LS::Get(SKe::AuthResult))
        Required(GetHandler(stored->LoginType), stored->LoginType).Logout(*stored);
    // Cleared before the waits below: should the deletion fail, the next SignIn finds no stored
    // type and goes the anonymous way.
    LS::Set(SKe::AuthResult, std::nullopt);
    auto& cloud = AuthHandler::Cloud();
    Log::Error("Deleting the cloud user {}", cloud.CurrentUserId());
    co_await cloud.DeleteUser();
    co_await SignInToCloudAnonymously();
    Log::Error("Signed in anew as {}", AuthHandler::Cloud().CurrentUserId());
}

void AuthenticationService::DelayedLogin() { StartRoutine(DelayedLoginRoutine()); }

Routine AuthenticationService::DelayedLoginRoutine()
{
    co_await Engine::Seconds(DelayedLoginSeconds);
    auto task = SignIn();
    co_await WaitForTask(task, 0);
    // Nobody awaits this routine's outcome, so a failure is read from the finished task and ends
    // as a warning.
    if (task.IsFaulted()) Log::Warning("[AuthenticationService] The delayed sign-in failed: {}", task.ErrorMessage());
}

} // namespace Tamarind::Services
