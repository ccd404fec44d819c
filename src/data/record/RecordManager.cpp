/*
 * Finds the saved record, has it repaired and keeps it for the run. The save store is tried first,
 * then the file of earlier installations, and a new record is made only if neither exists.
 * Whatever is loaded passes through the repair before anyone can reach it.
 */
#include "data/record/RecordManager.h"

#include "data/RecordLinks.h"
#include "data/record/RecordRepair.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/Storage.h"
#include "framework/core/IOUtils.h"

namespace Orvane {
namespace {

struct Live {
    std::unique_ptr<RecordData> data;
    bool isInitted = false;
};

// An exception from here, for an empty record or one beyond repair, counts as an unreadable save
// and makes `LoadFromStore` try the one before.
std::unique_ptr<RecordData> Accepted(std::unique_ptr<RecordData> record) {
    if (!record) throw std::runtime_error("it is empty");
    for (const std::string& fault : RepairRecord(*record))
        Log::Warning("The save had an impossible {}, which was mended.", fault);
    return record;
}

}  // namespace

void RecordManager::Init() {
    filePath = Application::Current().Options().dataFolder / "Save" / fileName;
    Log::Info("{}", filePath.string());
    Live& live = PerRun<Live>();
    live.data = Load();
    // The record is already in place, so code run by these two steps can use `Data`. The flag is
    // still false, so `Save` writes nothing until both are done.
    live.data->Login();
    live.data->ValidateData();
    live.isInitted = true;
}

bool RecordManager::Initted() {
    return PerRun<Live>().isInitted;
}

RecordData& RecordManager::Data() {
    RecordData* data = PerRun<Live>().data.get();
    if (!data) throw std::logic_error("The record is used before RecordManager::Init.");
    return *data;
}

void RecordManager::Save() {
    if (Initted() && !RecordLinks::Current().IsNovice()) IOUtils::SaveDataViaSaveStore(fileName, Data().ToJson());
}

std::unique_ptr<RecordData> RecordManager::Load() try {
    if (Storage::Current().saves.Has(fileName)) return LoadFromStore();
    if (IOUtils::IsFileExists(filePath)) return Accepted(IOUtils::ReadData<RecordData>(filePath));
    return std::make_unique<RecordData>();
} catch (const FatalError&) {
    // It already carries a message for the player and is not wrapped in a second one.
    throw;
} catch (const std::exception& error) {
    throw FatalError(fmt::format("Your saved game cannot be read: {}. It has been left as it is, in {}.", error.what(),
                                 Application::Current().Options().dataFolder.string()));
}

std::unique_ptr<RecordData> RecordManager::LoadFromStore() try {
    return Accepted(IOUtils::ReadDataViaSaveStore<RecordData>(fileName));
} catch (const std::exception& error) {
    SaveStore& saves = Storage::Current().saves;
    const std::optional<std::string> earlier = saves.LoadPrevious(fileName);
    if (!earlier) throw;
    Log::Warning("The last save cannot be read: {}", error.what());
    // The earlier save must be read and accepted before the store is reverted; if it fails too,
    // the exception leaves the store untouched.
    auto record = Accepted(IOUtils::DeserializeObject<RecordData>(*earlier));
    saves.RevertToPrevious(fileName);
    hasLoadedEarlierSave = true;
    return record;
}

}  // namespace Orvane
