#include "server/database.h"

#include <sqlite3.h>

#include "base/errors.h"

namespace Velkor::Server {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    connection_.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<std::string>& arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    int position = 0;
    for (const std::string& argument : arguments) {
        const int size = static_cast<int>(argument.size());
        if (sqlite3_bind_text(statement, ++position, argument.data(), size, SQLITE_STATIC) != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) Fail();
    return rows;
}

void Database::RollBack() noexcept {
    if (!sqlite3_get_autocommit(connection_.get())) sqlite3_exec(connection_.get(), "ROLLBACK", {}, {}, {});
}

void Database::Fail() const {
    throw IoError(std::string("Database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace Velkor::Server
