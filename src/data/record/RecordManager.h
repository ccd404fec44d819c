#pragma once

#include <filesystem>
#include <memory>

#include "data/record/RecordData.h"
#include "framework/core/Singleton.h"

namespace Orvane {

/// Loads the save record at the start of the game, hands it out and writes it back whole.
class RecordManager : public Singleton<RecordManager> {
public:
    /// The key in the save store, and the name of the file of earlier installations.
    static constexpr const char* fileName = "SaveData.sav";

    /// Needs the tables. A damaged save is set aside for the one before it; with no readable save at all this is a
    /// `FatalError`, and what is stored stays as it is.
    void Init();
    static bool Initted();
    /// Whether `Init` had to go back to the save before the last, which the player should be told.
    bool HasLoadedEarlierSave() const { return hasLoadedEarlierSave; }

    /// The same object from `Init` to the end of the run, also for components that are ending. Throws before.
    static RecordData& Data();

    /// Durable when it returns, and a failure is logged. Does nothing before `Init` and during the opening tutorial.
    static void Save();

private:
    std::unique_ptr<RecordData> Load();
    std::unique_ptr<RecordData> LoadFromStore();

    std::filesystem::path filePath;
    bool hasLoadedEarlierSave = false;
};

}  // namespace Orvane
