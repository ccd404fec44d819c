#pragma once

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "tests/support/EngineTest.h"

namespace Railway {

/// An application with the game's tables and a new player's record, and no managers.
class RecordTest : public EngineTest {
protected:
    RecordTest() { Load(); }

    static RecordData& Record() { return RecordManager::Data(); }

    /// Starts again from what was saved.
    void Reload() {
        Restart();
        Load();
    }

private:
    static void Load() {
        TableManager::Init();
        RecordManager::Instance().Init();
    }
};

}  // namespace Railway
