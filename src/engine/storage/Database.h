#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file whose transactions are on the disk when they return. Every failure is a `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Makes the file if there is none.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `parameters` bound to ?1, ?2 and so on.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// All of `work` takes effect, or none of it.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Engine
