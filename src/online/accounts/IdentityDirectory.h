#pragma once
// IdentityDirectory: the Google and Facebook side of a sign-in, as the
// sign-in handlers need it: the accounts this install has signed in with, a
// sign-in to another account by name and password, a new account with its
// password, and a sign-in token for one of this install's accounts without a
// password. The app connects it to the cloud service's identity provider
// (app/IdentityConnection). Tokens and passwords are secrets: nothing here
// logs or keeps them.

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
    using Login = std::pair<ProviderAccount, std::string>; // the account and its sign-in token

    virtual ~IdentityDirectory() = default;
    virtual Engine::Task<std::vector<ProviderAccount>> Accounts(Platform::AuthProvider provider) = 0;
    // Fails with CloudError(InvalidArgument) when the name is taken.
    virtual Engine::Task<Login> CreateAccount(Platform::AuthProvider provider, std::string name,
                                              std::string password) = 0;
    // Fails with CloudError(Unauthenticated) for a wrong name or password.
    virtual Engine::Task<Login> SignIn(Platform::AuthProvider provider, std::string name, std::string password) = 0;
    // Fails with CloudError(NotFound) when this install never signed in to it.
    virtual Engine::Task<std::string> SignInToken(Platform::AuthProvider provider, std::string subject) = 0;
};

} // namespace Tamarind::Services
