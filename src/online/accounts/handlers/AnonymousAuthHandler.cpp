/*
 * Passes sign-in and sign-out straight to the cloud account and ignores the stored result; without
 * cloud accounts installed, Logout throws CloudError to its caller.
 */
#include "online/accounts/handlers/AnonymousAuthHandler.h"

namespace Tamarind::UserManagement::ConnectViews {

namespace {
Engine::Task<void> SignInAnonymously() { co_await Handlers::AuthHandler::Cloud().SignInAnonymously(); }
} // namespace

Engine::Task<void> AnonymousAuthHandler::SignIn(AuthResult) { return SignInAnonymously(); }

void AnonymousAuthHandler::Logout(AuthResult) { Cloud().SignOut(); }

} // namespace Tamarind::UserManagement::ConnectViews
