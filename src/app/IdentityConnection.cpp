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
    Engine::Task<std::pair<ProviderAccount, std::string>> CreateAccount(AuthProvider kind, std::string name) override
    {
        return Create(provider, kind, std::move(name));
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
    static Engine::Task<std::pair<ProviderAccount, std::string>>
    Create(std::shared_ptr<Cloud::IdentityProvider> provider, AuthProvider kind, std::string name)
    {
        auto created = co_await provider->CreateAccount(kind, name);
        co_return std::pair{ProviderAccount{created.first.Subject, created.first.Name}, std::move(created.second)};
    }

    std::shared_ptr<Cloud::IdentityProvider> provider;
};
} // namespace

void ConnectIdentity(std::shared_ptr<Cloud::IdentityProvider> provider)
{
    Services::ProviderLogin::Connect(provider ? std::make_shared<CloudIdentityDirectory>(std::move(provider))
                                              : nullptr);
}

} // namespace Tamarind::App
