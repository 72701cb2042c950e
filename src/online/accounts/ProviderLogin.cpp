#include "online/accounts/ProviderLogin.h"

#include "core/navigation/UINavigation.h"
#include "core/storage/LocalStorageManager.h"
#include "online/accounts/AccountChooserView.h"
#include "platform/Preferences.h"
#include "platform/cloud/CloudError.h"

namespace Tamarind::Services {

using Platform::AuthProvider;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {
std::shared_ptr<IdentityDirectory>& Connected()
{
    static std::shared_ptr<IdentityDirectory> directory;
    return directory;
}

std::shared_ptr<IdentityDirectory> Directory()
{
    auto directory = Connected();
    if (!directory) throw CloudError(CloudErrorCode::Unavailable, "No identity provider is connected.");
    return directory;
}

const char* Name(AuthProvider provider)
{
    switch (provider) {
    case AuthProvider::Google: return "Google";
    case AuthProvider::Facebook: return "Facebook";
    case AuthProvider::Apple: return "Apple";
    }
    return "Unknown";
}

void Remember(AuthProvider provider, const std::string& subject)
{
    auto& store = LocalStorageManager::Store();
    store.SetString(ProviderLogin::RememberedAccountKey(provider), subject);
    store.Save();
}
} // namespace

void ProviderLogin::Connect(std::shared_ptr<IdentityDirectory> directory) { Connected() = std::move(directory); }

std::string ProviderLogin::RememberedAccountKey(AuthProvider provider)
{
    return std::string("SignedInAccount_") + Name(provider);
}

bool ProviderLogin::HasRememberedAccount(AuthProvider provider)
{
    return !LocalStorageManager::Store().GetString(RememberedAccountKey(provider), {}).empty();
}

Engine::Task<std::optional<ProviderLogin::Login>> ProviderLogin::Interactive(AuthProvider provider)
{
    auto accounts = co_await Directory()->Accounts(provider);
    auto* nav = UI::UINavigation::Find();
    auto* chooser = nav ? nav->GetPopup<UI::AccountChooserView>() : nullptr;
    if (!chooser) throw CloudError(CloudErrorCode::Unavailable, "The account chooser is not part of the game.");
    auto choice = co_await chooser->Ask(provider, std::move(accounts));
    if (choice.Cancelled) co_return std::nullopt;
    // Taken again after the chooser, not held while the player decides: a
    // chooser that never answers (the game quits) must not keep the cloud.
    auto directory = Directory();
    Login login;
    if (choice.Picked) {
        login.Account = *choice.Picked;
        login.Token = co_await directory->SignInToken(provider, login.Account.Subject);
    } else {
        auto created = co_await directory->CreateAccount(provider, choice.NewName);
        login = {std::move(created.first), std::move(created.second)};
    }
    Remember(provider, login.Account.Subject);
    co_return login;
}

Engine::Task<ProviderLogin::Login> ProviderLogin::Silent(AuthProvider provider)
{
    auto directory = Directory();
    auto subject = LocalStorageManager::Store().GetString(RememberedAccountKey(provider), {});
    if (subject.empty())
        throw CloudError(CloudErrorCode::NotFound, std::string("No ") + Name(provider) + " account is signed in.");
    Login login;
    login.Account.Subject = subject;
    login.Token = co_await directory->SignInToken(provider, subject);
    co_return login;
}

void ProviderLogin::SignOut(AuthProvider provider)
{
    auto& store = LocalStorageManager::Store();
    store.DeleteKey(RememberedAccountKey(provider));
    store.Save();
}

} // namespace Tamarind::Services
