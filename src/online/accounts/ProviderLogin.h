#pragma once
// ProviderLogin: the Google and Facebook logins as a phone's provider
// library offers them to the sign-in handlers: an interactive login through
// the account chooser, a silent one with the account chosen last (which,
// as such a library does, it remembers across starts: its subject, never a
// token), and a sign-out that forgets it.

#include "engine/Task.h"
#include "online/accounts/IdentityDirectory.h"

#include <memory>
#include <optional>
#include <string>

namespace Tamarind::Services {

class ProviderLogin {
public:
    struct Login {
        ProviderAccount Account;
        std::string Token; // the provider's signed token; a secret
    };

    // The app connects the cloud's identity provider; null disconnects.
    static void Connect(std::shared_ptr<IdentityDirectory> directory);

    // Opens the account chooser; none when the player cancelled. Fails with
    // a CloudError when no directory is connected, the chooser is missing,
    // or the directory fails.
    static Engine::Task<std::optional<Login>> Interactive(Platform::AuthProvider provider);
    // The remembered account's new token; fails with CloudError(NotFound)
    // when none is remembered, and with the directory's errors.
    static Engine::Task<Login> Silent(Platform::AuthProvider provider);
    static void SignOut(Platform::AuthProvider provider);
    static bool HasRememberedAccount(Platform::AuthProvider provider);

    // The raw preference key of the remembered account's subject.
    static std::string RememberedAccountKey(Platform::AuthProvider provider);
};

} // namespace Tamarind::Services
