#pragma once
// Store: where the service keeps everything, behind one abstract class so a
// PostgreSQL back end can stand in for SQLite when one machine is not enough.
//
// The service works in groups: BeginGroup, then one unit per request
// (BeginUnit/EndUnit; a unit that fails is rolled back alone, so each
// request is atomic), then CommitGroup, which returns once the group is
// durable. One fsync then serves many requests (group commit). Only the
// service thread calls a store; it needs no locking of its own.

#include "cloud/wire/TreePath.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Cloud {

struct AccountRecord {
    std::string UserId;
    std::string DisplayName;
    bool Anonymous = true;
    std::int64_t CreatedMillis = 0;
};

// A named account of the built-in identity provider. Names are unique per
// provider; the password is kept only as the key derived from it
// (PasswordHasher), empty for an identity made before passwords.
struct IdentityRecord {
    std::string Provider; // "google" or "facebook"
    std::string Subject;  // the provider's own id of the account
    std::string Name;
    std::string PasswordKey;
};

class Store {
public:
    virtual ~Store() = default;

    virtual void BeginGroup() = 0;
    virtual void BeginUnit() = 0;
    virtual void EndUnit(bool keep) = 0;
    // Durable on return; throws (and rolls the group back) on failure.
    virtual void CommitGroup() = 0;
    virtual void AbortGroup() = 0;

    // The tree. Read gives null for an absent node; Write with null removes.
    virtual nlohmann::json Read(const TreePath& path) = 0;
    virtual bool Exists(const TreePath& path) = 0;
    virtual void Write(const TreePath& path, const nlohmann::json& value) = 0;
    // The keys of the node's children, in no particular order.
    virtual std::vector<std::string> ChildKeys(const TreePath& path) = 0;
    // What the node's rows take: each row's path less its first skip bytes,
    // and its value's text (as TreeRows::Bytes counts a value).
    virtual std::size_t Bytes(const TreePath& path, std::size_t skip) = 0;

    // Accounts and their provider links.
    virtual void PutAccount(const AccountRecord& account) = 0; // insert or replace
    virtual std::optional<AccountRecord> FindAccount(const std::string& userId) = 0;
    virtual void DeleteAccount(const std::string& userId) = 0; // and its links
    virtual void Link(const std::string& provider, const std::string& subject, const std::string& userId) = 0;
    virtual std::optional<std::string> FindLink(const std::string& provider, const std::string& subject) = 0;

    // The identity provider's named accounts.
    virtual void PutIdentity(const IdentityRecord& identity) = 0;
    virtual std::optional<IdentityRecord> FindIdentity(const std::string& provider, const std::string& subject) = 0;
    virtual std::optional<IdentityRecord> FindIdentityByName(const std::string& provider, const std::string& name) = 0;
    virtual std::vector<IdentityRecord> Identities(const std::string& provider) = 0;

    // File storage.
    virtual void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
    virtual std::optional<std::size_t> FileSize(const std::string& path) = 0;
    virtual std::vector<std::uint8_t> ReadFile(const std::string& path) = 0;

    // Small settings of the store itself ("seeded", the format version).
    virtual std::optional<std::string> Meta(const std::string& key) = 0;
    virtual void SetMeta(const std::string& key, const std::string& value) = 0;
};

} // namespace Tamarind::Cloud
