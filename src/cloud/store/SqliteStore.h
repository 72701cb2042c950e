#pragma once
// The store on SQLite, in one file "tree.db" of the store folder, in WAL mode
// with synchronous FULL: a committed group survives a crash or a kill.
//
// The tree is kept as a row per leaf: its path (keys joined by "/") and its
// JSON scalar. A node is then the range of rows under its path ("a/b" and
// everything from "a/b/" up to "a/b0", since "0" follows "/"), so a read,
// a write or a removal of any subtree is one indexed range, and no empty
// node can exist. Arrays are stored as children "0", "1", ...; a node whose
// keys are exactly 0..n-1 reads back as an array.

#include "cloud/store/Store.h"

#include <filesystem>
#include <memory>

namespace Tamarind::Cloud {

class SqliteStore final : public Store {
public:
    // Opens or creates the store in folder (created when missing) and checks
    // that the file is sound. Throws DamagedFileError when it is not a store
    // or is damaged, ServiceError(Internal) when it cannot be opened.
    explicit SqliteStore(const std::filesystem::path& folder);
    ~SqliteStore() override;

    void BeginGroup() override;
    void BeginUnit() override;
    void EndUnit(bool keep) override;
    void CommitGroup() override;
    void AbortGroup() override;

    nlohmann::json Read(const TreePath& path) override;
    bool Exists(const TreePath& path) override;
    void Write(const TreePath& path, const nlohmann::json& value) override;
    std::vector<std::string> ChildKeys(const TreePath& path) override;
    std::size_t Bytes(const TreePath& path, std::size_t skip) override;

    void PutAccount(const AccountRecord& account) override;
    std::optional<AccountRecord> FindAccount(const std::string& userId) override;
    void DeleteAccount(const std::string& userId) override;
    void Link(const std::string& provider, const std::string& subject, const std::string& userId) override;
    std::optional<std::string> FindLink(const std::string& provider, const std::string& subject) override;

    void PutIdentity(const IdentityRecord& identity) override;
    std::optional<IdentityRecord> FindIdentity(const std::string& provider, const std::string& subject) override;
    std::optional<IdentityRecord> FindIdentityByName(const std::string& provider, const std::string& name) override;
    std::vector<IdentityRecord> Identities(const std::string& provider) override;

    void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
    std::optional<std::size_t> FileSize(const std::string& path) override;
    std::vector<std::uint8_t> ReadFile(const std::string& path) override;

    std::optional<std::string> Meta(const std::string& key) override;
    void SetMeta(const std::string& key, const std::string& value) override;

    // "ok" when SQLite finds the file sound (the full check by default; the
    // opening runs the quicker "PRAGMA quick_check").
    std::string IntegrityCheck(const char* pragma = "PRAGMA integrity_check");

    static constexpr const char* FileName = "tree.db";

private:
    struct Statements;
    std::unique_ptr<Statements> s;
};

} // namespace Tamarind::Cloud
