/*
 * Wraps one SQLite connection. `Run` prepares, binds, steps and finalizes a statement in a single
 * call and returns its rows as values, so no statement outlives it. `Transaction` is built on
 * `Run`, and `Check` turns a failing result code into an exception with the connection's latest
 * message.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace Engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // `SQLITE_STATIC` means SQLite makes no copy, so the text must live until the statement is
    // finished. The parameters of `Run` do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    }
    // Text and blobs both become strings. NULL gives a null pointer here and is returned as an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets `Check` read its message and gets it closed when the exception leaves.
    connection.reset(opened);
    Check(status);
    // SQLite quietly opens a write-protected file for reading only, which would otherwise show up
    // only at a later write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError("the file is read-only");

    // With a write-ahead log a commit costs a single sync. A short log is soon overwritten in place, which syncs faster
    // than a file that grows.
    for (const char* pragma :
         {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
          "PRAGMA wal_autocheckpoint = 256", "PRAGMA secure_delete = OFF"})
        Run(pragma);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, including a failed bind or step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, so the index is raised before use.
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    // The loop ends on success as well as on an error; `SQLITE_DONE` passes the check, and after
    // an error the rows read so far are dropped.
    Check(status);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock before `work` runs, not at its first write. It stands outside the `try`
    // because a failed BEGIN leaves nothing to roll back. Transactions do not nest: a BEGIN inside
    // another one fails.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        // A failed commit lands in the handler too, so no transaction is left open for the next
        // caller.
        Run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back already, so the result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

}  // namespace Engine
