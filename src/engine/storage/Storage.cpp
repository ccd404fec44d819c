/*
 * Keeps the player's settings and saved games in one SQLite file. Settings are loaded whole into
 * memory, read and changed there, and written back by `Flush` or along with the next save. Saves
 * go straight to the database, where the newest and the one before it are kept for each key.
 * `Storage` locks the folder before it opens the file, and both stores share that one connection.
 */
#include "engine/storage/Storage.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Application.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

constexpr const char* kFileName = "player.db";

struct RunStorage {
    // `storage` is complete before this body runs, so the handler cannot meet a half-made object.
    RunStorage() {
        Application::Current().onSuspend.AddUnowned([this] { storage.preferences.Flush(); });
    }

    Storage storage{Application::Current().Options().dataFolder};
};

[[noreturn]] void FailUnwritable(const fs::path& folder, std::string_view reason) {
    throw FatalError(fmt::format("The data folder {} cannot be written to: {}.", folder.string(), reason));
}

}  // namespace

Preferences::Preferences(Database& database) : database(database) {
    // `value` has no declared type, so SQLite converts nothing and a number or text comes back as
    // the kind it was stored as.
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    // Fills `values` directly rather than through `Set`, so that loaded settings do not count as
    // changed.
    for (Database::Row& row : database.Run("SELECT CAST(key AS TEXT), value FROM preferences"))
        values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
}

// Null when the key is missing and also when its value is of another kind: a setting stored as the
// integer 5 is not found as a `double`, so `GetFloat` answers its default.
template <class T>
const T* Preferences::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string Preferences::GetText(const std::string& key, const std::string& defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

// Touches memory only. After three calls for one key, the next flush writes just the last value.
void Preferences::Set(const std::string& key, Database::Value value) {
    values[key] = std::move(value);
    changed.insert(key);
}

// A failure is logged and not passed on. The keys stay in `changed`, so the next flush or save
// tries them again.
void Preferences::Flush() try {
    if (!changed.empty()) FlushWith([] {});
} catch (const DatabaseError& error) {
    Log::Error("The settings could not be saved: {}", error.what());
}

// Writes the changed settings and runs `other` in one transaction, so that both reach the disk or
// neither does.
void Preferences::FlushWith(const std::function<void()>& other) {
    database.Transaction([&] {
        for (const std::string& key : changed)
            database.Run("REPLACE INTO preferences VALUES (?1, ?2)", {key, values[key]});
        other();
    });
    // Reached only after the commit. Clearing earlier would lose track of the changes when the
    // transaction fails.
    changed.clear();
}

SaveStore::SaveStore(Database& database, Preferences& preferences) : database(database), preferences(preferences) {
    // A save is a new row, so the one before it is kept without being written again.
    database.Run("CREATE TABLE IF NOT EXISTS saves (id INTEGER PRIMARY KEY, key TEXT NOT NULL, text TEXT NOT NULL)");
    database.Run("CREATE TABLE IF NOT EXISTS damaged_saves (key TEXT NOT NULL, text TEXT NOT NULL)");
}

// `skipped` counts back from the newest save: 0 is the newest, 1 the one before. SQLite gives a
// new row an id above the largest present, so the order of ids is the order of saving.
std::optional<std::string> SaveStore::Newest(const std::string& key, int skipped) const {
    auto rows =
        database.Run("SELECT text FROM saves WHERE key = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2", {key, skipped});
    if (rows.empty()) return std::nullopt;
    return std::get<std::string>(std::move(rows[0][0]));
}

bool SaveStore::Save(const std::string& key, const std::string& text) try {
    // Pending settings are committed together with the save, so the two cannot get out of step on
    // the disk.
    preferences.FlushWith([&] {
        // Runs before the insert, so the newest save so far survives as the previous one. With
        // rows 4 and 5, row 4 is deleted and row 6 added, which leaves 5 and 6. For a first save
        // `max(id)` is NULL and nothing is deleted.
        database.Run("DELETE FROM saves WHERE key = ?1 AND id < (SELECT max(id) FROM saves WHERE key = ?1)", {key});
        database.Run("INSERT INTO saves (key, text) VALUES (?1, ?2)", {key, text});
    });
    return true;
} catch (const DatabaseError& error) {
    Log::Error("{} could not be saved: {}", key, error.what());
    return false;
}

void SaveStore::RevertToPrevious(const std::string& key) {
    // Without an earlier save to fall back on, the only one stays where it is.
    if (!LoadPrevious(key)) return;
    database.Transaction([&] {
        // The text is copied before its row is deleted, in the same transaction, so it cannot be
        // lost between the two. With rows 5 and 6, the text of 6 is set aside and 5 becomes the
        // newest.
        database.Run("INSERT INTO damaged_saves VALUES (?1, ?2)", {key, *Load(key)});
        database.Run("DELETE FROM saves WHERE id = (SELECT max(id) FROM saves WHERE key = ?1)", {key});
    });
}

std::vector<std::string> SaveStore::DamagedTexts(const std::string& key) const {
    std::vector<std::string> texts;
    for (const Database::Row& row : database.Run("SELECT text FROM damaged_saves WHERE key = ?1 ORDER BY rowid", {key}))
        texts.push_back(std::get<std::string>(row[0]));
    return texts;
}

// The lock is on the folder itself: it needs no file, and the system lifts it however the process ends.
Storage::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailUnwritable(folder, error.message());
    if (access(folder.c_str(), W_OK) != 0) FailUnwritable(folder, std::strerror(errno));
    // `O_CLOEXEC` keeps the descriptor out of programs the game starts, which could otherwise hold
    // the lock after the game has ended.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) FailUnwritable(folder, std::strerror(errno));
    // `LOCK_NB` makes the call return at once instead of waiting for the other process. Only
    // `EWOULDBLOCK` means that the lock is taken; after other errors the constructor goes on.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, because the destructor does not run when a constructor throws.
        close(descriptor);
        throw FatalError(fmt::format("Another copy of the game is running on the data folder {}.", folder.string()));
    }
}

Storage::FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    close(descriptor);
}

// The `try` covers the member initializers, so a failure to open the file or set up its tables
// becomes a `FatalError`. The members are already gone when the handler runs, so it may use only
// the parameter.
Storage::Storage(const fs::path& folder) try
    : lock(folder), database(folder / kFileName), preferences(database), saves(database, preferences) {
} catch (const DatabaseError& error) {
    throw FatalError(
        fmt::format("The saved data in {} cannot be used: {}.", (folder / kFileName).string(), error.what()));
}

Storage& Storage::Current() {
    return PerRun<RunStorage>().storage;
}

}  // namespace Engine
