#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/Database.h"

namespace Engine {

/// Small values that outlive the run. They are held in memory, and are durable from the next flush on: at pause, at
/// quit and with each save. A key that holds another type reads as the default.
class Preferences {
public:
    explicit Preferences(Database& database);

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetText(const std::string& key, const std::string& defaultValue) const;
    void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) { Set(key, double{value}); }
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// A failure is logged, and the next flush tries again.
    void Flush();

private:
    friend class SaveStore;

    template <class T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, Database::Value value);
    /// Writes what has changed, in one transaction with `other`.
    void FlushWith(const std::function<void()>& other);

    Database& database;
    std::map<std::string, Database::Value> values;
    std::set<std::string> changed;
};

/// Named texts that are durable once `Save` returns. Each key also keeps the save before its last.
/// A file that cannot be read is a `DatabaseError`.
class SaveStore {
public:
    SaveStore(Database& database, Preferences& preferences);

    bool Has(const std::string& key) const { return Load(key).has_value(); }
    std::optional<std::string> Load(const std::string& key) const { return Newest(key, 0); }
    std::optional<std::string> LoadPrevious(const std::string& key) const { return Newest(key, 1); }

    /// Flushes the preferences in the same stroke. A failure is logged as an error and leaves the old values.
    bool Save(const std::string& key, const std::string& text);

    /// Sets the last save aside as damaged, for good, and makes the one before it the last. Without an earlier save it
    /// does nothing, so that a damaged game never looks like a first start.
    void RevertToPrevious(const std::string& key);
    /// What has been set aside, oldest first.
    std::vector<std::string> DamagedTexts(const std::string& key) const;

private:
    std::optional<std::string> Newest(const std::string& key, int skipped) const;

    Database& database;
    Preferences& preferences;
};

/// The player's data folder, which one copy of the game holds at a time.
class Storage {
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    FolderLock lock;
    Database database;

public:
    /// A folder that is in use or unwritable, or whose file is damaged, is a `FatalError` and is left as it was.
    explicit Storage(const std::filesystem::path& folder);

    /// That of the running application, opened on first use.
    static Storage& Current();

    Preferences preferences;
    SaveStore saves;
};

}  // namespace Engine
