#pragma once
// A thin RAII layer over SQLite for the store: a connection and prepared
// statements that throw ServiceError(Internal) with SQLite's message. Only
// the store's own files include it.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Cloud::Sqlite {

class Statement;

class Connection {
public:
    explicit Connection(const std::string& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    sqlite3* Handle() const { return db; }
    // The last error said the file is not a database or is damaged.
    bool LastErrorIsDamage() const;
    [[noreturn]] void Fail(std::string_view what) const;

private:
    sqlite3* db = nullptr;
};

class Statement {
public:
    Statement(Connection& connection, const char* sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindBlob(int index, const std::vector<std::uint8_t>& bytes);
    // True while there is a row; resets itself after the last.
    bool Step();
    void Run()
    {
        while (Step()) {}
    }
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;
    void Reset();

private:
    Connection* connection;
    sqlite3_stmt* statement = nullptr;
};

} // namespace Tamarind::Cloud::Sqlite
