/*
 * Runs provider logins against one connected IdentityDirectory and keeps the chosen account's
 * subject in local storage. Interactive loops between the chooser and the directory until a try
 * succeeds or the chooser closes, then stores the subject. Silent later trades that subject for a
 * new token, and SignOut deletes it. Connect has to come first, since both logins throw
 * Unavailable without a directory.
 */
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
// Returned by reference so that Connect can replace the pointer that Directory reads.
std::shared_ptr<IdentityDirectory>& Connected()
{
    static std::shared_ptr<IdentityDirectory> directory;
    return directory;
}

// Hands out a shared copy, so a call in progress keeps its directory alive even when Connect swaps
// or clears the slot.
std::shared_ptr<IdentityDirectory> Directory()
{
    auto directory = Connected();
    if (!directory) throw CloudError(CloudErrorCode::Unavailable, "No identity provider is connected.");
    return directory;
}

// These words become part of the stored key, such as "SignedInAccount_Google"; changing one would
// lose the accounts remembered under it.
const char* Name(AuthProvider provider)
{
    switch (provider) {
    case AuthProvider::Google: return "Google";
    case AuthProvider::Facebook: return "Facebook";
    case AuthProvider::Apple: return "Apple";
    }
    return "Unknown";
}

// What the chooser says when a try is refused.
TextNames RefusalText(UI::AccountChoice::Action action, CloudErrorCode code)
{
    // Tested first because it applies to every action. The other codes count only with their own
    // action: InvalidArgument means a taken name for Create but gives the general text for SignIn.
    if (code == CloudErrorCode::TooMany) return TextNames::TooManyTriesText;
    if (action == UI::AccountChoice::Action::Create && code == CloudErrorCode::InvalidArgument)
        return TextNames::NameTakenText;
    if (action == UI::AccountChoice::Action::SignIn && code == CloudErrorCode::Unauthenticated)
        return TextNames::WrongPasswordText;
    return TextNames::ErrorText;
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
    // Outside the try below, so a failed listing fails the whole login before the chooser opens.
    // The temporary pointer holds the directory until this wait ends.
    auto accounts = co_await Directory()->Accounts(provider);
    auto* nav = UI::UINavigation::Find();
    auto* chooser = nav ? nav->GetPopup<UI::AccountChooserView>() : nullptr;
    if (!chooser) throw CloudError(CloudErrorCode::Unavailable, "The account chooser is not part of the game.");
    // The popup may be destroyed during a wait, so it is looked up again through this reference
    // after each try.
    auto chooserRef = chooser->Weak<UI::AccountChooserView>();
    auto choice = co_await chooser->Ask(provider, std::move(accounts));
    // Until a choice works or the player gives up: a wrong password or a
    // taken name is said in the chooser, which waits for the next try.
    while (!choice.Cancelled()) {
        // Both start empty on every turn, so nothing of an earlier try can pass for the result of
        // this one.
        std::optional<Login> login;
        std::optional<CloudErrorCode> refused;
        try {
            // Taken for each try and let go before the next wait for the
            // player: a chooser that never answers (the game quits) must not
            // keep the cloud.
            auto directory = Directory();
            switch (choice.What) {
            case UI::AccountChoice::Action::Pick: {
                login.emplace();
                login->Account = *choice.Picked;
                login->Token = co_await directory->SignInToken(provider, login->Account.Subject);
                break;
            }
            case UI::AccountChoice::Action::SignIn:
            case UI::AccountChoice::Action::Create: {
                // Moved into locals that end with this case, so the password does not outlive the
                // try. What stays in choice, because the refusal text needs it.
                auto name = std::move(choice.Name), password = std::move(choice.Password);
                auto done = co_await (choice.What == UI::AccountChoice::Action::Create
                                          ? directory->CreateAccount(provider, name, password)
                                          : directory->SignIn(provider, name, password));
                login = Login{std::move(done.first), std::move(done.second)};
                break;
            }
            case UI::AccountChoice::Action::Cancel: break;
            }
        } catch (const CloudError& e) {
            // Pick fills in the account before its token arrives. Without the reset, a refused
            // token would leave a login that the check below takes for a success.
            login.reset();
            refused = e.Code();
        }
        chooser = chooserRef.Get();
        // Closing the chooser wins over a login that succeeded meanwhile: nothing is remembered
        // and the caller gets none.
        if (!chooser || !chooser->StillOpen()) co_return std::nullopt; // closed while it was tried
        if (login) {
            Remember(provider, login->Account.Subject);
            chooser->Finish();
            co_return login;
        }
        // A taken name goes round like this: Create fails with InvalidArgument, the chooser shows
        // NameTakenText, and the next choice replaces this one. A chooser closed while waiting
        // answers cancelled, which ends the loop.
        choice = co_await chooser->Retry(RefusalText(choice.What, refused.value_or(CloudErrorCode::Internal)));
    }
    co_return std::nullopt;
}

Engine::Task<ProviderLogin::Login> ProviderLogin::Silent(AuthProvider provider)
{
    // Comes before the storage is read, so a missing connection is reported as Unavailable even
    // when no account is remembered.
    auto directory = Directory();
    auto subject = LocalStorageManager::Store().GetString(RememberedAccountKey(provider), {});
    if (subject.empty())
        throw CloudError(CloudErrorCode::NotFound, std::string("No ") + Name(provider) + " account is signed in.");
    Login login;
    // Only the subject is remembered, so Account.Name stays empty in a silent login.
    login.Account.Subject = subject;
    login.Token = co_await directory->SignInToken(provider, subject);
    co_return login;
}

// Touches only the local key and never calls the directory. Afterwards Silent fails with NotFound
// until an interactive login stores a subject again.
void ProviderLogin::SignOut(AuthProvider provider)
{
    auto& store = LocalStorageManager::Store();
    store.DeleteKey(RememberedAccountKey(provider));
    store.Save();
}

} // namespace Tamarind::Services
