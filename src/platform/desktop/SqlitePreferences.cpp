// The desktop preference store: one SQLite file in the data folder, a row per
// name holding its kind (integer, float or text) and its value.
//
// WAL with synchronous FULL makes every single-statement write a durable
// commit before it returns: a kill at any moment keeps each completed write
// and never leaves a half-written store. The file is marked with our own
// application id so that a foreign database is refused instead of altered.

#include "platform/Preferences.h"

#include "engine/Log.h"
#include "platform/DataDir.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

namespace Tamarind::Platform {
namespace {

constexpr const char* FileName = "preferences.db";
// Checked writes this into a new file and compares it on later opens. With another value here
// existing stores would be refused, and OpenOrRenewPreferences would move them aside.
constexpr int ApplicationId = 0x54616D50; // marks the file as a preference store of ours
// A file with a higher number is refused; one with a lower number is used as it stands.
constexpr int SchemaVersion = 1;
// How long SQLite keeps retrying a locked database before the call fails.
constexpr int BusyTimeoutMs = 2000;       // another instance on the same folder

// These numbers are stored in the kind column, so changing one would make existing rows read
// wrongly.
enum Kind : int { IntKind = 0, FloatKind = 1, TextKind = 2 };

// Owns one prepared statement. It cannot be copied, since two owners would finalize the same
// handle twice. When preparing fails SQLite leaves stmt null, so the throwing constructor leaks
// nothing.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const std::string& path)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw PreferencesError(path, sqlite3_errmsg(db));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
    sqlite3_stmt* operator*() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
};

// Resets and clears bindings on scope exit, so a thrown error leaves the
// prepared statement reusable.
struct Use {
    explicit Use(const Statement& s) : stmt(*s) {}
    ~Use()
    {
        // A SELECT stopped at its first row keeps its read transaction open until it is reset.
        // Clearing the bindings then frees the copied name and value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    sqlite3_stmt* stmt;
};

// Owns the database handle and turns SQLite errors into PreferencesError with the path in it.
class Connection {
public:
    explicit Connection(const std::string& path) : path(path)
    {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still returns a handle, which carries the reason and has to be
            // closed here, because the destructor does not run after a throwing constructor. The
            // message is copied before the close frees it.
            std::string reason = db ? sqlite3_errmsg(db) : "cannot open";
            sqlite3_close_v2(db);
            throw PreferencesError(path, reason);
        }
        sqlite3_extended_result_codes(db, 1);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close_v2(db); }

    sqlite3* Handle() const { return db; }
    void Exec(const char* sql) const
    {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // sqlite3_exec allocates its message, so it is copied and then freed before the throw.
            std::string reason = error ? error : sqlite3_errmsg(db);
            sqlite3_free(error);
            throw PreferencesError(path, Explain(reason), IsDamage(sqlite3_errcode(db)));
        }
    }
    // The first column of the first row as text ("" when there is none).
    std::string Text(const char* sql) const
    {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        // Only the first row is fetched. If preparing failed, s is null, the step is skipped and
        // rc leads to the throw below.
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        std::string result;
        if (rc == SQLITE_ROW) {
            auto* t = sqlite3_column_text(s, 0);
            result = t ? reinterpret_cast<const char*>(t) : "";
        }
        // Message and code are taken before sqlite3_finalize, and the column's text was copied
        // above, as its memory goes with the statement.
        std::string reason = sqlite3_errmsg(db);
        int code = sqlite3_errcode(db);
        sqlite3_finalize(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw PreferencesError(path, Explain(reason, code), IsDamage(code));
        return result;
    }
    std::string Explain(const std::string& reason) const { return Explain(reason, sqlite3_errcode(db)); }
    // Extended result codes keep the basic code in the low byte: 267, a special case of
    // SQLITE_CORRUPT, gives 267 & 0xff = 11, which is SQLITE_CORRUPT itself.
    static bool IsDamage(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }
    static std::string Explain(const std::string& reason, int code)
    {
        code &= 0xff;
        if (code == SQLITE_NOTADB) return "not a preference store (" + reason + ")";
        if (code == SQLITE_CORRUPT) return "damaged (" + reason + ")";
        return reason;
    }
    const std::string path;

private:
    sqlite3* db = nullptr;
};

// Keeps its statements prepared for its whole life and shares them between threads, so each method
// that uses one takes the mutex first. Checked runs before the statements are prepared, because
// preparing them needs the prefs table to exist.
class SqliteStore final : public Preferences {
public:
    explicit SqliteStore(const std::string& path)
        : connection(Checked(path)),
          select(connection->Handle(), "SELECT kind, value FROM prefs WHERE name = ?1", path),
          exists(connection->Handle(), "SELECT 1 FROM prefs WHERE name = ?1", path),
          upsert(connection->Handle(),
                 "INSERT INTO prefs(name, kind, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(name) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                 path),
          remove(connection->Handle(), "DELETE FROM prefs WHERE name = ?1", path),
          removeAll(connection->Handle(), "DELETE FROM prefs", path),
          all(connection->Handle(), "SELECT name, kind, value FROM prefs", path)
    {}

    bool HasKey(const std::string& key) const override
    {
        std::lock_guard lock(mutex);
        // Declared after the lock and so destroyed before it: the statement is reset while the
        // mutex is still held. The other methods rely on the same order.
        Use use(exists);
        BindName(use.stmt, key);
        // Only the row's presence counts; Get can still return nothing when the value does not fit
        // its kind.
        return Step(use.stmt) == SQLITE_ROW;
    }

    std::optional<PrefValue> Get(const std::string& key) const override
    {
        std::lock_guard lock(mutex);
        Use use(select);
        BindName(use.stmt, key);
        if (Step(use.stmt) != SQLITE_ROW) return std::nullopt;
        return ReadValue(use.stmt, 0);
    }

    void SetInt(const std::string& key, std::int32_t value) override
    {
        // Parameter 3 is the value; Write binds the name and the kind. Kind and value are replaced
        // together, so a name may change from text to integer.
        Write(key, IntKind, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
    }
    // The float is widened to a double, which is exact, so narrowing it again in ReadValue returns
    // the same float.
    void SetFloat(const std::string& key, float value) override
    {
        // SQLite keeps a NaN as NULL; ReadValue turns it back into a NaN.
        Write(key, FloatKind, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
    }
    void SetString(const std::string& key, const std::string& value) override
    {
        Write(key, TextKind, [&](sqlite3_stmt* s) {
            // The explicit length keeps zero bytes inside the text, and SQLITE_TRANSIENT makes
            // SQLite take its own copy.
            sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        });
    }
    void DeleteKey(const std::string& key) override
    {
        std::lock_guard lock(mutex);
        Use use(remove);
        BindName(use.stmt, key);
        // Deleting a name that has no row still ends in SQLITE_DONE, so it is not an error.
        Finish(use.stmt);
    }
    void DeleteAll() override
    {
        std::lock_guard lock(mutex);
        Use use(removeAll);
        Finish(use.stmt);
    }
    // Each write already committed durably.
    void Save() override {}
    // One transaction, the lock held throughout, so that another thread's
    // write waits for it rather than joining it.
    void WriteTogether(const std::function<void()>& writes) override
    {
        std::lock_guard lock(mutex);
        // A nested call joins the open transaction, as SQLite does not nest BEGIN. Its writes are
        // committed or rolled back with the outer ones.
        if (together) {
            writes();
            return;
        }
        // IMMEDIATE takes the write lock now, so waiting for another instance happens here and not
        // halfway through the writes. If it fails, together is still false and there is nothing to
        // roll back.
        connection->Exec("BEGIN IMMEDIATE");
        together = true;
        try {
            writes();
            together = false;
            // Writes made inside the callback become durable only here, unlike single writes,
            // which commit on their own.
            connection->Exec("COMMIT");
        } catch (...) {
            together = false;
            // A failed COMMIT may have ended the transaction already; the
            // rollback's own result says nothing more.
            sqlite3_exec(connection->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            // The caller sees the original error, whether it came from the callback or from
            // COMMIT.
            throw;
        }
    }

    std::map<std::string, PrefValue> All() const override
    {
        std::lock_guard lock(mutex);
        std::map<std::string, PrefValue> result;
        Use use(all);
        int rc;
        while ((rc = sqlite3_step(use.stmt)) == SQLITE_ROW) {
            auto* name = reinterpret_cast<const char*>(sqlite3_column_text(use.stmt, 0));
            // The text is requested before its length, so that the byte count belongs to the UTF-8
            // form. Using the length keeps zero bytes within a name.
            std::string key(name ? name : "", static_cast<std::size_t>(sqlite3_column_bytes(use.stmt, 0)));
            // Rows that ReadValue rejects are left out, just as Get reports them absent.
            if (auto value = ReadValue(use.stmt, 1)) result.emplace(std::move(key), std::move(*value));
        }
        // The loop also ends on an error; throwing then keeps a partial map from passing as the
        // whole store.
        if (rc != SQLITE_DONE) Fail();
        return result;
    }

private:
    // Opens the file and makes sure it is ours and sound before anything
    // writes to it; sets up a new one.
    static std::unique_ptr<Connection> Checked(const std::string& path)
    {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) throw PreferencesError(path, "a folder, not a file", true);
        auto c = std::make_unique<Connection>(path);
        // Set before the first query, since another instance may already hold a lock.
        sqlite3_busy_timeout(c->Handle(), BusyTimeoutMs);
        // quick_check reads every page, so a damaged or foreign file fails here.
        auto check = c->Text("PRAGMA quick_check");
        // quick_check gives the single row "ok" for a sound file and otherwise describes problems,
        // the first of which goes into the message.
        if (check != "ok") throw PreferencesError(path, "damaged (" + check + ")", true);

        int appId = std::stoi(c->Text("PRAGMA application_id"));
        int version = std::stoi(c->Text("PRAGMA user_version"));
        bool empty = c->Text("SELECT count(*) FROM sqlite_master") == "0";
        // A new file has id 0 and no schema. A foreign database that sets no id also reads 0 but
        // is not empty, so it falls through to the next branch and is refused.
        if (appId == 0 && empty) {
            // Table, id and version commit together, so a kill in between leaves an empty file
            // that the next open sets up again. Should another instance finish first, IF NOT
            // EXISTS and the same two numbers make the repeat harmless.
            c->Exec("BEGIN IMMEDIATE");
            // value has no declared type, so SQLite keeps what was bound. With INTEGER there, the
            // text "12" would be stored as a number and ReadValue would reject it.
            c->Exec("CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
            c->Exec(("PRAGMA application_id = " + std::to_string(ApplicationId)).c_str());
            c->Exec(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
            c->Exec("COMMIT");
        } else if (appId != ApplicationId) {
            throw PreferencesError(path, "not a preference store (a different database)", true);
        } else if (version > SchemaVersion) {
            throw PreferencesError(path, "written by a newer version (schema " + std::to_string(version) + ")", true);
        } else if (c->Text("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'") != "1") {
            throw PreferencesError(path, "damaged (its table is missing)", true);
        }

        if (c->Text("PRAGMA journal_mode = WAL") != "wal")
            Engine::Log::Warning("[Preferences] {}: no write-ahead log on this file system; using a rollback journal",
                                 path);
        // This setting belongs to the connection and not to the file, so each open has to repeat
        // it.
        c->Exec("PRAGMA synchronous = FULL");
        return c;
    }

    template <class Bind>
    void Write(const std::string& key, Kind kind, Bind bind)
    {
        std::lock_guard lock(mutex);
        Use use(upsert);
        BindName(use.stmt, key);
        sqlite3_bind_int(use.stmt, 2, kind);
        // The callback binds only parameter 3, in the storage class that ReadValue expects for
        // this kind.
        bind(use.stmt);
        Finish(use.stmt);
    }

    static void BindName(sqlite3_stmt* s, const std::string& key)
    {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    // A value whose kind and storage do not agree reads as absent.
    static std::optional<PrefValue> ReadValue(sqlite3_stmt* s, int column)
    {
        // column is the index of kind, with the value right after it: Get passes 0, and All passes
        // 1 because name comes first.
        int kind = sqlite3_column_int(s, column);
        int type = sqlite3_column_type(s, column + 1);
        switch (kind) {
        case IntKind: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            auto v = sqlite3_column_int64(s, column + 1);
            // Read as 64 bits and then checked, so a stored 3000000000 counts as absent instead of
            // wrapping to -1294967296.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return PrefValue(static_cast<std::int32_t>(v));
        }
        case FloatKind:
            if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            // An integer is accepted too: a stored 3 reads as 3.0.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(s, column + 1)));
        case TextKind: {
            if (type != SQLITE_TEXT) return std::nullopt;
            auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column + 1));
            return PrefValue(std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column + 1))));
        }
        default: return std::nullopt;
        }
    }

    // For queries, where both a row and the end are good outcomes; Finish is for writes, which
    // return no rows and must end at once.
    int Step(sqlite3_stmt* s) const
    {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail();
        return rc;
    }
    void Finish(sqlite3_stmt* s) const
    {
        if (sqlite3_step(s) != SQLITE_DONE) Fail();
    }
    // Must follow the failed call directly, as sqlite3_errmsg describes the latest call on the
    // handle. The message is built before unwinding lets Use reset the statement.
    [[noreturn]] void Fail() const
    {
        throw PreferencesError(connection->path, connection->Explain(sqlite3_errmsg(connection->Handle())));
    }

    // Recursive: the writes of a WriteTogether run while it holds the lock.
    mutable std::recursive_mutex mutex;
    bool together = false;
    // Members are built in this order and destroyed in reverse: the statements need the open
    // connection and are finalized before it closes.
    std::unique_ptr<Connection> connection;
    Statement select, exists, upsert, remove, removeAll, all;
};

} // namespace

std::string PreferencesPath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / FileName).string(); }

std::unique_ptr<Preferences> OpenPreferences(const std::string& dataDir)
{
    auto path = PreferencesPath(dataDir);
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(dataDir, error);
    if (error) throw PreferencesError(path, "cannot create its folder (" + error.message() + ")");
    return std::make_unique<SqliteStore>(path);
}

std::string MovePreferencesAside(const std::string& dataDir, std::chrono::system_clock::time_point now)
{
    auto path = PreferencesPath(dataDir);
    std::filesystem::path target;
    try {
        target = DataDir::MoveAside(path, now);
    } catch (const DataPathError& e) {
        // Translated so that callers have a single exception type to handle for the store.
        throw PreferencesError(path, e.what());
    }
    // An empty path from MoveAside is passed on as an empty string, without the warning.
    if (target.empty()) return {};
    Engine::Log::Warning("[Preferences] The store {} could not be used; moved aside to {}, starting fresh", path,
                         target.string());
    return target.string();
}

std::unique_ptr<Preferences> OpenOrRenewPreferences(const std::string& dataDir,
                                                    std::chrono::system_clock::time_point now)
{
    try {
        return OpenPreferences(dataDir);
    } catch (const PreferencesError& e) {
        // Only damage leads to a fresh store. Other failures, such as a folder that cannot be
        // created, go to the caller and leave the file in place. Foreign databases and newer
        // schemas are marked as damage too, so they are moved aside.
        if (!e.Damaged()) throw;
        Engine::Log::Warning("[Preferences] {}", e.what());
    }
    // By now unwinding has closed the failed connection, so the file is no longer held open by it.
    // The second open is not retried; its errors reach the caller.
    MovePreferencesAside(dataDir, now);
    return OpenPreferences(dataDir);
}

} // namespace Tamarind::Platform
