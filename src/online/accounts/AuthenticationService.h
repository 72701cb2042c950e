#pragma once
// AuthenticationService: the player always has a cloud account. At every
// start it signs in again with the login type stored last (Google, Facebook,
// Apple, or the anonymous button), anonymously while none is stored, and
// then records which device identity the cloud user belongs to. An install
// that lost its anonymous cloud user moves its player id to the new one. It also
// hands the sign-in screen's connect buttons to their handler and logs out
// (deleting the cloud user, then signing in anonymously again).
//
// The handler of a login type is the active scene component of the class
// the table names; Email has none, so it and a missing component are errors.

#include "core/component/TamSingleton.h"
#include "core/records/AuthResult.h"
#include "engine/Task.h"

#include <functional>

namespace Tamarind::UserManagement::Handlers {
class AuthHandler;
}

namespace Tamarind::Services {

class AuthenticationService : public TamSingleton<AuthenticationService> {
public:
    static constexpr float DelayedLoginSeconds = 5;

    // Starts the interactive link of that type; the outcome comes through
    // the callback. A type without a handler reports an unsuccessful result.
    void Register(AuthType loginType, std::function<void(AuthResult)> resultCallback);
    // The start-up sign-in; fails with the sign-in's error (the record of
    // the user id never fails it).
    Engine::Task<void> SignIn();
    // Calls the stored type's provider sign-out, forgets the stored result,
    // deletes the cloud user and signs in anonymously again.
    Engine::Task<void> Logout();
    // Signs in again after DelayedLoginSeconds, without looking at the outcome.
    void DelayedLogin();

private:
    static UserManagement::Handlers::AuthHandler* GetHandler(AuthType loginType);
    static Engine::Task<void> SignInFlow();
    static Engine::Task<void> LogoutFlow();
    static Engine::Task<void> SignInToCloudAnonymously();
    // When the install lost its anonymous cloud user and got a new one, the
    // stored player id ("USER_IDENTITY") follows it, with a log line, so that
    // nothing is written under an id the cloud refuses.
    static void FollowNewCloudUser();
    Routine DelayedLoginRoutine();
};

} // namespace Tamarind::Services
