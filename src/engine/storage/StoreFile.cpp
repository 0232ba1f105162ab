#include "engine/storage/StoreFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long to wait for a second copy of the game that is saving.
constexpr int busyMilliseconds = 2000;

// Closing it rolls an unfinished transaction back.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Database(const std::string& path)
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        connection.reset(opened);
        check(result);
        sqlite3_extended_result_codes(opened, 1);
        sqlite3_busy_timeout(opened, busyMilliseconds);
    }

    void run(const char* sql) const { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // Whether there is a row.
    bool step(const Statement& statement) const { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    int check(int result) const
    {
        const int primary = result & 0xff;
        if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE)
            return primary;
        // Our statements are fixed, so a plain error means that the table is not ours.
        const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
                             (result == SQLITE_READONLY && refusedByItsHeader());
        throw StoreError(sqlite3_errmsg(connection.get()), damaged);
    }

private:
    // SQLite will not write a file whose header asks for a newer format, and says so as it does of a file that the
    // system will not let it write.
    bool refusedByItsHeader() const
    {
        const char* path = connection ? sqlite3_db_filename(connection.get(), "main") : nullptr;
        return path && *path && access(path, W_OK) == 0;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string textIn(sqlite3_stmt* row, int column)
{
    const unsigned char* text = sqlite3_column_text(row, column);
    return {text, text + sqlite3_column_bytes(row, column)};
}

StoredValues::mapped_type valueIn(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        // That is how SQLite stores a NaN.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return textIn(row, column);
    }
}

// Binds one parameter of a statement.
struct Parameter {
    sqlite3_stmt* statement;
    int number;

    int operator()(int value) const { return sqlite3_bind_int(statement, number, value); }
    int operator()(float value) const { return sqlite3_bind_double(statement, number, value); }

    int operator()(const std::string& value) const
    {
        return sqlite3_bind_text(statement, number, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
};

} // namespace

std::optional<StoredValues> StoreFile::read() const
{
    if (std::error_code unknown; !fs::exists(path, unknown) && !unknown)
        return std::nullopt;
    const Database database(path);
    if (const auto verdict = database.prepare("PRAGMA integrity_check(1)");
        !database.step(verdict) || textIn(verdict.get(), 0) != "ok")
        throw StoreError("it fails the integrity check", true);
    // A first save that was interrupted leaves a file without a table.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_schema")))
        return std::nullopt;

    StoredValues values;
    for (const auto rows = database.prepare("SELECT key, value FROM preferences"); database.step(rows);)
        values[textIn(rows.get(), 0)] = valueIn(rows.get(), 1);
    return values;
}

void StoreFile::write(const StoredValues& values) const
{
    const Database database(path);
    database.run(survives == Survives::powerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    database.run("BEGIN IMMEDIATE;"
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
                 "DELETE FROM preferences");
    const auto insert = database.prepare("INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        database.check(Parameter{insert.get(), 1}(key));
        database.check(std::visit(Parameter{insert.get(), 2}, value));
        database.step(insert);
        sqlite3_reset(insert.get());
    }
    database.run("COMMIT");
}

std::string StoreFile::setAside() const
{
    try {
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", path, number);
        for (const char* suffix : {"-journal", ""})
            if (fs::exists(path + suffix))
                fs::rename(path + suffix, aside + suffix);
        return aside;
    } catch (const fs::filesystem_error& failure) {
        throw StoreError(failure.what(), false);
    }
}

} // namespace engine
