/*
 * Keeps the service's tree, accounts, identities, files and settings in one SQLite database. The
 * constructor opens and checks the file, creates missing tables and prepares the statements that
 * the other methods bind, step and reset, so calls share both the connection and the statements'
 * state. Tree calls turn a path into an exact key plus a range from TreeRows::ChildRange; Write
 * stores what TreeRows::Flatten emits, and Read hands the rows to TreeRows::Assemble. Changes join
 * whatever transaction is open: BeginGroup starts it, BeginUnit and EndUnit bracket a part that
 * can be undone alone, and CommitGroup or AbortGroup ends it.
 */
#include "cloud/store/SqliteStore.h"

#include "cloud/store/Sqlite.h"
#include "cloud/store/TreeRows.h"
#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// This runs at each opening. IF NOT EXISTS leaves an existing table as it is, so editing a column
// here does not alter stores already on disk. The tree's paths use SQLite's default byte-by-byte
// comparison, which the range bounds of TreeRows::ChildRange depend on; another collation would
// break them. WITHOUT ROWID keeps the rows in path order in the primary key's own b-tree. The
// index links_uid serves the removal of links by uid, which the primary key, starting with
// provider, cannot.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS tree (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, name TEXT NOT NULL, anonymous INTEGER NOT NULL,
                                     created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS links (provider TEXT NOT NULL, subject TEXT NOT NULL, uid TEXT NOT NULL,
                                  PRIMARY KEY (provider, subject));
CREATE INDEX IF NOT EXISTS links_uid ON links (uid);
CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, subject TEXT NOT NULL, name TEXT NOT NULL,
                                       PRIMARY KEY (provider, subject));
CREATE INDEX IF NOT EXISTS identities_name ON identities (provider, name);
CREATE TABLE IF NOT EXISTS identity_keys (provider TEXT NOT NULL, subject TEXT NOT NULL, key TEXT NOT NULL,
                                          PRIMARY KEY (provider, subject));
CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";
} // namespace

// The connection and the statements prepared on it. Members are destroyed in reverse order, so db
// must stay declared first: the statements are then gone before their connection closes. They are
// optional because they can be prepared only once the tables exist, which is after this object is
// built.
struct SqliteStore::Statements {
    explicit Statements(const std::string& file) : db(file) {}
    Sqlite::Connection db;
    std::optional<Sqlite::Statement> exact, range, deleteExact, deleteRange, insert, exists, bytes;
    std::optional<Sqlite::Statement> putAccount, findAccount, deleteAccount, deleteLinks, link, findLink;
    std::optional<Sqlite::Statement> putIdentity, putIdentityKey, findIdentity, findIdentityByName, identities;
    std::optional<Sqlite::Statement> putFile, fileSize, readFile, meta, setMeta;
    bool inGroup = false;
};

SqliteStore::SqliteStore(const std::filesystem::path& folder)
{
    // The error code keeps a failure here from throwing; if the folder is still missing, opening
    // the database in it is what fails.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto file = folder / FileName;
    if (std::filesystem::is_directory(file, ec))
        throw DamagedFileError(fmt::format("The store \"{}\" is a folder, not a file.", file.string()));
    s = std::make_unique<Statements>(file.string());
    try {
        s->db.Execute("PRAGMA journal_mode=WAL");
        // Unlike WAL mode, which the file remembers, this setting belongs to the connection and
        // has to be made at each opening. In WAL mode FULL syncs the log at each commit, which is
        // what makes CommitGroup durable.
        s->db.Execute("PRAGMA synchronous=FULL");
        // quick_check reads every page, so a damaged file is caught before
        // anything is written to it.
        if (auto check = IntegrityCheck("PRAGMA quick_check"); check != "ok")
            throw DamagedFileError(fmt::format("The store \"{}\" is damaged: {}", file.string(), check.substr(0, 200)));
        s->db.Execute(Schema);
    } catch (const DamagedFileError&) {
        // The check's own damage report goes out unchanged, ahead of the handler below.
        throw;
    } catch (const ServiceError& e) {
        // Only what the connection counts as damage becomes a DamagedFileError; another failure
        // keeps its own type and message.
        if (s->db.LastErrorIsDamage())
            throw DamagedFileError(fmt::format("The store \"{}\" cannot be read: {}", file.string(), e.what()));
        throw;
    }
    // SQLite resolves table names when it prepares a statement, so this has to follow the schema.
    auto& db = s->db;
    s->exact.emplace(db, "SELECT value FROM tree WHERE path = ?1");
    s->range.emplace(db, "SELECT path, value FROM tree WHERE path >= ?1 AND path < ?2 ORDER BY path");
    s->deleteExact.emplace(db, "DELETE FROM tree WHERE path = ?1");
    s->deleteRange.emplace(db, "DELETE FROM tree WHERE path >= ?1 AND path < ?2");
    s->insert.emplace(db, "INSERT OR REPLACE INTO tree (path, value) VALUES (?1, ?2)");
    s->exists.emplace(db, "SELECT 1 FROM tree WHERE path = ?1 OR (path >= ?2 AND path < ?3) LIMIT 1");
    // length() of a text counts characters, so the casts to BLOB make it count bytes. sum() over
    // no rows is NULL, which coalesce turns into 0. The skip in ?4 comes off each row's path
    // without a floor, so it should not exceed the length of a matched path.
    s->bytes.emplace(db, "SELECT coalesce(sum(length(CAST(path AS BLOB)) - ?4 + length(CAST(value AS BLOB))), 0) "
                         "FROM tree WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
    s->putAccount.emplace(db,
                          "INSERT OR REPLACE INTO accounts (uid, name, anonymous, created) VALUES (?1, ?2, ?3, ?4)");
    s->findAccount.emplace(db, "SELECT name, anonymous, created FROM accounts WHERE uid = ?1");
    s->deleteAccount.emplace(db, "DELETE FROM accounts WHERE uid = ?1");
    s->deleteLinks.emplace(db, "DELETE FROM links WHERE uid = ?1");
    s->link.emplace(db, "INSERT OR REPLACE INTO links (provider, subject, uid) VALUES (?1, ?2, ?3)");
    s->findLink.emplace(db, "SELECT uid FROM links WHERE provider = ?1 AND subject = ?2");
    s->putIdentity.emplace(db, "INSERT OR REPLACE INTO identities (provider, subject, name) VALUES (?1, ?2, ?3)");
    s->putIdentityKey.emplace(db, "INSERT OR REPLACE INTO identity_keys (provider, subject, key) VALUES (?1, ?2, ?3)");
    // The LEFT JOIN keeps an identity that has no row in identity_keys; its key then reads as an
    // empty string.
    s->findIdentity.emplace(db, "SELECT i.name, coalesce(k.key, '') FROM identities i LEFT JOIN identity_keys k "
                                "USING (provider, subject) WHERE i.provider = ?1 AND i.subject = ?2");
    // The index on provider and name is not a unique one, so the schema itself would accept two
    // identities of one name; LIMIT 1 takes a single row.
    s->findIdentityByName.emplace(db, "SELECT i.subject, coalesce(k.key, '') FROM identities i LEFT JOIN identity_keys "
                                      "k USING (provider, subject) WHERE i.provider = ?1 AND i.name = ?2 LIMIT 1");
    s->identities.emplace(db, "SELECT subject, name FROM identities WHERE provider = ?1 ORDER BY name, subject");
    s->putFile.emplace(db, "INSERT OR REPLACE INTO files (path, data) VALUES (?1, ?2)");
    s->fileSize.emplace(db, "SELECT length(data) FROM files WHERE path = ?1");
    s->readFile.emplace(db, "SELECT data FROM files WHERE path = ?1");
    s->meta.emplace(db, "SELECT value FROM meta WHERE key = ?1");
    s->setMeta.emplace(db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)");
}

// Defined here, where Statements is a complete type, as the unique_ptr needs to delete it.
SqliteStore::~SqliteStore() = default;

void SqliteStore::BeginGroup()
{
    // IMMEDIATE takes the write lock at once, so a conflict with another writer shows here and not
    // at some later write in the middle of the group.
    s->db.Execute("BEGIN IMMEDIATE");
    s->inGroup = true;
}
// A savepoint nests inside the group's transaction. Without an open transaction it would start one
// of its own, and the RELEASE in EndUnit would commit it.
void SqliteStore::BeginUnit() { s->db.Execute("SAVEPOINT unit"); }
void SqliteStore::EndUnit(bool keep)
{
    // ROLLBACK TO undoes the unit's changes but leaves the savepoint in place, so the RELEASE has
    // to follow in both cases; otherwise savepoints would pile up within the group.
    if (!keep) s->db.Execute("ROLLBACK TO unit");
    s->db.Execute("RELEASE unit");
}
void SqliteStore::CommitGroup()
{
    s->inGroup = false;
    try {
        s->db.Execute("COMMIT");
    } catch (...) {
        // After some errors SQLite has already rolled back by itself, and a second ROLLBACK would
        // fail. Autocommit is off just while a transaction is open, so a zero here means there is
        // still something to undo. The commit's error is then passed on.
        if (!sqlite3_get_autocommit(s->db.Handle())) s->db.Execute("ROLLBACK");
        throw;
    }
}
void SqliteStore::AbortGroup()
{
    s->inGroup = false;
    if (!sqlite3_get_autocommit(s->db.Handle())) s->db.Execute("ROLLBACK");
}

// Collects the rows with paths relative to the node: reading "a/b" turns the row "a/b" into "" and
// "a/b/c" into "c". With no rows at all Assemble returns null, the sign of an absent node.
json SqliteStore::Read(const TreePath& path)
{
    auto key = JoinTreePath(path);
    std::vector<std::pair<std::string, std::string>> rows;
    s->exact->Bind(1, key);
    if (s->exact->Step()) {
        rows.emplace_back(std::string(), s->exact->Text(0));
        // A SELECT left standing on a row keeps its read open and cannot be bound again, so it is
        // reset once its columns are read. The loops in this file run until Step finds no more
        // rows instead.
        s->exact->Reset();
    }
    auto range = TreeRows::ChildRange(key);
    s->range->Bind(1, range.Low).Bind(2, range.High);
    while (s->range->Step()) rows.emplace_back(s->range->Text(0).substr(range.PrefixLength), s->range->Text(1));
    return TreeRows::Assemble(rows);
}

bool SqliteStore::Exists(const TreePath& path)
{
    auto key = JoinTreePath(path);
    auto range = TreeRows::ChildRange(key);
    bool found = s->exists->Bind(1, key).Bind(2, range.Low).Bind(3, range.High).Step();
    if (found) s->exists->Reset();
    return found;
}

// Replaces the whole subtree: old rows go first, then the new leaves are inserted. A null or empty
// value inserts nothing, which makes the call a removal. The steps are separate statements, so
// they are atomic only inside a unit or group.
void SqliteStore::Write(const TreePath& path, const json& value)
{
    auto key = JoinTreePath(path);
    auto range = TreeRows::ChildRange(key);
    s->deleteExact->Bind(1, key).Run();
    s->deleteRange->Bind(1, range.Low).Bind(2, range.High).Run();
    // A leaf above the node becomes a parent: its scalar goes.
    TreePath ancestor;
    // Walks the strict ancestors from the root down: for a/b/c it deletes the exact rows "", "a"
    // and "a/b", but not their other children. This keeps a path from being a leaf and a parent at
    // once. An empty path has no ancestors.
    for (std::size_t i = 0; i < path.size(); ++i) {
        s->deleteExact->Bind(1, JoinTreePath(ancestor)).Run();
        ancestor.push_back(path[i]);
    }
    TreeRows::Flatten(value, key, [&](const std::string& leafPath, const std::string& leaf) {
        s->insert->Bind(1, leafPath).Bind(2, leaf).Run();
    });
}

std::size_t SqliteStore::Bytes(const TreePath& path, std::size_t skip)
{
    auto key = JoinTreePath(path);
    auto range = TreeRows::ChildRange(key);
    s->bytes->Bind(1, key).Bind(2, range.Low).Bind(3, range.High).Bind(4, static_cast<std::int64_t>(skip));
    // The query is an aggregate, so it yields one row even when nothing matches and the result
    // need not be tested.
    s->bytes->Step();
    auto bytes = static_cast<std::size_t>(s->bytes->Integer(0));
    s->bytes->Reset();
    return bytes;
}

std::vector<std::string> SqliteStore::ChildKeys(const TreePath& path)
{
    auto range = TreeRows::ChildRange(JoinTreePath(path));
    // A child with several leaves turns up once per leaf, and the set merges them: under "a", the
    // rows "a/b/x", "a/b/y" and "a/c" give "b" and "c".
    std::set<std::string> keys;
    s->range->Bind(1, range.Low).Bind(2, range.High);
    while (s->range->Step()) {
        auto rest = s->range->Text(0).substr(range.PrefixLength);
        // For a direct leaf find returns npos, and substr then takes the whole rest as the key.
        keys.insert(rest.substr(0, rest.find('/')));
    }
    return {keys.begin(), keys.end()};
}

void SqliteStore::PutAccount(const AccountRecord& a)
{
    s->putAccount->Bind(1, a.UserId)
        .Bind(2, a.DisplayName)
        .Bind(3, std::int64_t{a.Anonymous})
        .Bind(4, a.CreatedMillis)
        .Run();
}

std::optional<AccountRecord> SqliteStore::FindAccount(const std::string& userId)
{
    if (!s->findAccount->Bind(1, userId).Step()) return std::nullopt;
    AccountRecord a{userId, s->findAccount->Text(0), s->findAccount->Integer(1) != 0, s->findAccount->Integer(2)};
    s->findAccount->Reset();
    return a;
}

void SqliteStore::DeleteAccount(const std::string& userId)
{
    // Links have no foreign key to accounts, so they are deleted by hand; run both within a unit
    // if they must succeed or fail together.
    s->deleteAccount->Bind(1, userId).Run();
    s->deleteLinks->Bind(1, userId).Run();
}

void SqliteStore::Link(const std::string& provider, const std::string& subject, const std::string& userId)
{
    s->link->Bind(1, provider).Bind(2, subject).Bind(3, userId).Run();
}

std::optional<std::string> SqliteStore::FindLink(const std::string& provider, const std::string& subject)
{
    if (!s->findLink->Bind(1, provider).Bind(2, subject).Step()) return std::nullopt;
    auto uid = s->findLink->Text(0);
    s->findLink->Reset();
    return uid;
}

void SqliteStore::PutIdentity(const IdentityRecord& i)
{
    s->putIdentity->Bind(1, i.Provider).Bind(2, i.Subject).Bind(3, i.Name).Run();
    // An empty key leaves a stored one untouched, so a change of name alone does not lose the
    // password; it also means that this call cannot clear a key.
    if (!i.PasswordKey.empty()) s->putIdentityKey->Bind(1, i.Provider).Bind(2, i.Subject).Bind(3, i.PasswordKey).Run();
}

std::optional<IdentityRecord> SqliteStore::FindIdentity(const std::string& provider, const std::string& subject)
{
    if (!s->findIdentity->Bind(1, provider).Bind(2, subject).Step()) return std::nullopt;
    IdentityRecord i{provider, subject, s->findIdentity->Text(0), s->findIdentity->Text(1)};
    s->findIdentity->Reset();
    return i;
}

std::optional<IdentityRecord> SqliteStore::FindIdentityByName(const std::string& provider, const std::string& name)
{
    if (!s->findIdentityByName->Bind(1, provider).Bind(2, name).Step()) return std::nullopt;
    IdentityRecord i{provider, s->findIdentityByName->Text(0), name, s->findIdentityByName->Text(1)};
    s->findIdentityByName->Reset();
    return i;
}

std::vector<IdentityRecord> SqliteStore::Identities(const std::string& provider)
{
    std::vector<IdentityRecord> out;
    // Password keys are left out of the listing: PasswordKey is empty here even for an identity
    // that has one.
    s->identities->Bind(1, provider);
    while (s->identities->Step()) out.push_back({provider, s->identities->Text(0), s->identities->Text(1), {}});
    return out;
}

void SqliteStore::PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    s->putFile->Bind(1, path).BindBlob(2, bytes).Run();
}

std::optional<std::size_t> SqliteStore::FileSize(const std::string& path)
{
    // Gives the size in bytes without returning the data, so a caller can judge a file before
    // ReadFile loads it whole.
    if (!s->fileSize->Bind(1, path).Step()) return std::nullopt;
    auto size = static_cast<std::size_t>(s->fileSize->Integer(0));
    s->fileSize->Reset();
    return size;
}

std::vector<std::uint8_t> SqliteStore::ReadFile(const std::string& path)
{
    // A missing file is an error here, whereas FileSize reports it as nullopt.
    if (!s->readFile->Bind(1, path).Step()) throw ServiceError(ErrorCode::NotFound, "No such file.");
    auto bytes = s->readFile->Blob(0);
    s->readFile->Reset();
    return bytes;
}

std::optional<std::string> SqliteStore::Meta(const std::string& key)
{
    if (!s->meta->Bind(1, key).Step()) return std::nullopt;
    auto value = s->meta->Text(0);
    s->meta->Reset();
    return value;
}

void SqliteStore::SetMeta(const std::string& key, const std::string& value)
{
    s->setMeta->Bind(1, key).Bind(2, value).Run();
}

std::string SqliteStore::IntegrityCheck(const char* pragma)
{
    // Prepared afresh, since the constructor calls this before the lasting statements exist. A
    // sound file yields the single row "ok"; otherwise the rows of problems are joined without a
    // separator.
    auto check = s->db.Prepare(pragma);
    std::string result;
    while (check.Step()) result += check.Text(0);
    return result;
}

} // namespace Tamarind::Cloud
