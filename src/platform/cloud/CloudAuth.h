#pragma once
// Cloud accounts, as the game calls them: an anonymous account first, sign-in
// with a provider's token, the current user, sign-out and deletion.
//
// Provider tokens are secrets: implementations never log them or keep them
// in the clear. Tasks complete on any thread (engine/Task.h) and fail with a
// CloudError.

#include "engine/Task.h"

#include <optional>
#include <string>

namespace Tamarind::Platform {

enum class AuthProvider { Google, Facebook, Apple };

struct ProviderCredential {
    AuthProvider Provider = AuthProvider::Google;
    std::string Token;             // Google id token, Facebook access token or Apple identity token
    std::string RawNonce;          // Apple only
    std::string AuthorizationCode; // Apple only
};

struct CloudUser {
    std::string UserId;
    std::string DisplayName;
    bool IsAnonymous = true;
};

class CloudAuth {
public:
    virtual ~CloudAuth() = default;
    virtual Engine::Task<CloudUser> SignInAnonymously() = 0;
    virtual Engine::Task<CloudUser> SignInWithCredential(const ProviderCredential& credential) = 0;
    // The signed-in user, if any.
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;
    // Deletes the current user's account and signs out.
    virtual Engine::Task<void> DeleteUser() = 0;
    // The user this install was signed in as could not be signed in again
    // (its kept file was unreadable, or the cloud no longer takes its token),
    // so the current user is another one.
    virtual bool LostStoredUser() const { return false; }

    // The current user's id; empty when nobody is signed in.
    std::string CurrentUserId() const
    {
        auto user = CurrentUser();
        return user ? user->UserId : std::string();
    }
};

} // namespace Tamarind::Platform
