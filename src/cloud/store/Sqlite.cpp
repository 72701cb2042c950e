/*
 * Wraps SQLite's C calls so that a failing result code becomes a ServiceError and handles are
 * released by destructors. A Connection prepares Statements, and each keeps a plain pointer back
 * to it for reporting errors, so the Connection must stay in place while its statements are bound
 * or stepped. A statement's cycle is bind, step while there are rows, read columns, and then a
 * reset that makes it ready to be bound again.
 */
#include "cloud/store/Sqlite.h"

#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>

namespace Tamarind::Cloud::Sqlite {

namespace {
// How long a writer waits for another process that holds the store (an
// operator's get or set next to a running service).
constexpr int BusyTimeoutMillis = 5000;
} // namespace

Connection::Connection(const std::string& file)
{
    // NOMUTEX leaves out SQLite's own locking: a connection and its statements must not be used by
    // two threads at once.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. Its message is copied before
        // the close frees it, and the close happens here because a throwing constructor runs no
        // destructor.
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw ServiceError(ErrorCode::Internal, fmt::format("The store \"{}\" cannot be opened: {}", file, message));
    }
    sqlite3_busy_timeout(db, BusyTimeoutMillis);
}

Connection::~Connection() { sqlite3_close_v2(db); }

bool Connection::LastErrorIsDamage() const
{
    // The low byte is the primary code: an extended code such as 267 (11 + 256) still counts as
    // SQLITE_CORRUPT, 11.
    int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

void Connection::Fail(std::string_view what) const
{
    throw ServiceError(ErrorCode::Internal, fmt::format("The store failed ({}): {}", what, sqlite3_errmsg(db)));
}

void Connection::Execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw ServiceError(ErrorCode::Internal, fmt::format("The store failed: {}", message));
    }
}

Statement Connection::Prepare(const char* sql) { return Statement(*this, sql); }

Statement::Statement(Connection& connection, const char* sql) : connection(&connection)
{
    if (sqlite3_prepare_v3(connection.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        connection.Fail("prepare");
}

Statement::~Statement() { sqlite3_finalize(statement); }

Statement::Statement(Statement&& other) noexcept : connection(other.connection), statement(other.statement)
{
    other.statement = nullptr;
}

Statement& Statement::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    // Parameter indexes start at 1.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        connection->Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) connection->Fail("bind");
    return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<std::uint8_t>& bytes)
{
    if (sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        connection->Fail("bind");
    return *this;
}

bool Statement::Step()
{
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    // Resetting before the throw leaves the statement reusable after a failure too, and SQLite
    // still holds the step's error for Fail. A caller that stops before the last row must call
    // Reset itself before binding again.
    Reset();
    if (rc != SQLITE_DONE) connection->Fail("step");
    return false;
}

void Statement::Reset()
{
    sqlite3_reset(statement);
    // sqlite3_reset alone keeps the old parameters; clearing them makes any left unbound NULL in
    // the next run.
    sqlite3_clear_bindings(statement);
}

std::string Statement::Text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value and change its
    // byte count. Columns start at 0, and NULL reads as an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement, column); }

std::vector<std::uint8_t> Statement::Blob(int column) const
{
    auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    return data ? std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement, column))
                : std::vector<std::uint8_t>();
}

} // namespace Tamarind::Cloud::Sqlite
