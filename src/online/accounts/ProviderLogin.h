#pragma once
// ProviderLogin: the Google and Facebook logins as a phone's provider
// library offers them to the sign-in handlers: an interactive login through
// the account chooser (one of this install's accounts, another one by name
// and password, or a new one), a silent one with the account chosen last
// (which, as such a library does, it remembers across starts: its subject,
// never a token; the install's credential for it stands in for a password),
// and a sign-out that forgets which account was chosen, never the install's
// accounts.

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

    // Opens the account chooser; none when the player cancelled or closed
    // it. A refused try (a wrong password, a taken name, no connection) is
    // said in the chooser, which stays open for the next. Fails with a
    // CloudError when no directory is connected, the chooser is missing, or
    // the install's accounts cannot be listed.
    static Engine::Task<std::optional<Login>> Interactive(Platform::AuthProvider provider);
    // The remembered account's new token, from the install's credential and
    // with no prompt: every silent sign-in goes through here. Fails with
    // CloudError(NotFound) when none is remembered or the install holds no
    // credential for it, and with the directory's errors.
    static Engine::Task<Login> Silent(Platform::AuthProvider provider);
    static void SignOut(Platform::AuthProvider provider);
    static bool HasRememberedAccount(Platform::AuthProvider provider);

    // The raw preference key of the remembered account's subject.
    static std::string RememberedAccountKey(Platform::AuthProvider provider);
};

} // namespace Tamarind::Services
