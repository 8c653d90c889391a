#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace Velkor::Server {

/// An SQLite database. Failures throw IoError.
class Database {
public:
    using Row = std::vector<std::string>;

    /// An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with an argument for each of its question marks.
    std::vector<Row> Run(const char* sql, const std::vector<std::string>& arguments = {});
    /// Abandons the open transaction, if there is one.
    void RollBack() noexcept;

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Velkor::Server
