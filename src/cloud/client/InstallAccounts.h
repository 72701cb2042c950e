#pragma once
// InstallAccounts: the identity-provider accounts this install has signed in
// with, as a phone keeps the accounts signed in on it: "provider-accounts.json"
// in the data folder holds, per provider, each account's subject and name and
// the credential the provider gave this install for it, sealed with the data
// folder's secret box, so the file alone gives nothing away. The list only
// grows (a sign-out forgets which account the game uses, not the accounts);
// the newest sign-in comes last. Safe on any thread.

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Tamarind::Cloud {

struct InstallAccount {
    std::string Subject;
    std::string Name;
    std::string Credential; // in the clear in memory only
};

class InstallAccounts {
public:
    // An empty folder keeps the accounts in memory only.
    explicit InstallAccounts(std::filesystem::path dataDir);

    // Oldest first; an unreadable file, or a credential that no longer
    // opens, reads as no account.
    std::vector<InstallAccount> List(const std::string& provider) const;
    // Adds the account, or moves it last with its new name and credential.
    void Keep(const std::string& provider, const InstallAccount& account);

    static constexpr const char* FileName = "provider-accounts.json";

private:
    std::filesystem::path dataDir;
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, InstallAccount>> memory; // without a folder
};

} // namespace Tamarind::Cloud
