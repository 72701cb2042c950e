/*
 * Adapts the cloud's identity provider to the directory interface that the sign-in handlers use.
 * ConnectIdentity wraps the provider in a CloudIdentityDirectory and hands that to ProviderLogin.
 * Calls are then forwarded to the provider, and two coroutines turn its accounts and logins into
 * the types of the accounts code; a token needs no such step and its task is passed straight on.
 */
#include "app/IdentityConnection.h"

#include "cloud/client/CloudConnection.h"
#include "online/accounts/IdentityDirectory.h"
#include "online/accounts/ProviderLogin.h"

namespace Tamarind::App {

namespace {
using Platform::AuthProvider;
using Services::ProviderAccount;

class CloudIdentityDirectory : public Services::IdentityDirectory {
public:
    explicit CloudIdentityDirectory(std::shared_ptr<Cloud::IdentityProvider> provider) : provider(std::move(provider))
    {}

    Engine::Task<std::vector<ProviderAccount>> Accounts(AuthProvider kind) override { return List(provider, kind); }
    Engine::Task<Login> CreateAccount(AuthProvider kind, std::string name, std::string password) override
    {
        // The task is handed over by value, so the coroutine frame of AsLogin owns it until the
        // result has been converted.
        return AsLogin(provider->CreateAccount(kind, name, password));
    }
    Engine::Task<Login> SignIn(AuthProvider kind, std::string name, std::string password) override
    {
        return AsLogin(provider->SignIn(kind, name, password));
    }
    Engine::Task<std::string> SignInToken(AuthProvider kind, std::string subject) override
    {
        return provider->SignInToken(kind, subject);
    }

private:
    // The provider is held by the coroutines for as long as they wait.
    static Engine::Task<std::vector<ProviderAccount>> List(std::shared_ptr<Cloud::IdentityProvider> provider,
                                                           AuthProvider kind)
    {
        // Kept by value: the awaited result lives only as long as its task.
        auto found = co_await provider->Accounts(kind);
        std::vector<ProviderAccount> accounts;
        for (auto& account : found) accounts.push_back({account.Subject, account.Name});
        co_return accounts;
    }
    static Engine::Task<Login> AsLogin(Engine::Task<Cloud::IdentityLogin> signIn)
    {
        auto login = co_await signIn;
        co_return Login{ProviderAccount{login.Account.Subject, login.Account.Name}, std::move(login.Token)};
    }

    std::shared_ptr<Cloud::IdentityProvider> provider;
};
} // namespace

void ConnectIdentity(std::shared_ptr<Cloud::IdentityProvider> provider)
{
    // A null provider connects a null directory, not an adapter around nothing, which is why the
    // adapter's methods use provider without a check.
    Services::ProviderLogin::Connect(provider ? std::make_shared<CloudIdentityDirectory>(std::move(provider))
                                              : nullptr);
}

} // namespace Tamarind::App
