#pragma once
// IdentityDirectory: the Google and Facebook side of a sign-in, as the
// sign-in handlers need it: the accounts a provider knows on this device,
// a new one, and a signed sign-in token for a chosen one. The app connects
// it to the cloud service's identity provider (app/IdentityConnection).
// Tokens are secrets: nothing here logs them.

#include "engine/Task.h"
#include "platform/cloud/CloudAuth.h"

#include <string>
#include <utility>
#include <vector>

namespace Tamarind::Services {

struct ProviderAccount {
    std::string Subject; // the provider's id of the account
    std::string Name;
};

class IdentityDirectory {
public:
    virtual ~IdentityDirectory() = default;
    virtual Engine::Task<std::vector<ProviderAccount>> Accounts(Platform::AuthProvider provider) = 0;
    // The new account and its sign-in token.
    virtual Engine::Task<std::pair<ProviderAccount, std::string>> CreateAccount(Platform::AuthProvider provider,
                                                                                std::string name) = 0;
    virtual Engine::Task<std::string> SignInToken(Platform::AuthProvider provider, std::string subject) = 0;
};

} // namespace Tamarind::Services
