#pragma once
// The client's signed-in user across starts: "cloud-user.json" in the data
// folder holds the user and the session token, the token sealed
// (crypto_secretbox) with a key of its own, "cloud-user.key" (0600, made on
// first use), so the file alone gives nothing away.

#include "cloud/accounts/SecretFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tamarind::Cloud {

struct StoredUserRecord {
    std::string UserId;
    std::string DisplayName;
    bool Anonymous = true;
    std::string Token; // in the clear in memory only
};

class StoredUser {
public:
    // An empty folder keeps nothing.
    explicit StoredUser(std::filesystem::path dataDir);
    // Unreadable or tampered files read as nobody. A damaged key file is
    // made again (logged), so the next Save keeps the user again.
    std::optional<StoredUserRecord> Load() const;
    // A user file is there, readable or not.
    bool Present() const;
    void Save(const StoredUserRecord& user) const;
    void Clear() const;

    static constexpr const char* FileName = "cloud-user.json";
    static constexpr const char* KeyFileName = "cloud-user.key";

private:
    SecretKey Key() const;
    std::filesystem::path dataDir;
};

} // namespace Tamarind::Cloud
