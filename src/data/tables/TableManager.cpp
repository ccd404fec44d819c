/*
 * Keeps the design tables in `PerRun` storage, behind a pointer that is null until `Init` has
 * built them.
 */
#include "data/tables/TableManager.h"

#include "engine/core/Resources.h"

namespace Cfg::railway::TableManager {
namespace {

struct Loaded {
    std::unique_ptr<Cfg::Tables> tables;
};

}  // namespace

void Init() {
    Init([](std::string_view file) { return Engine::Resources::ReadJson("Data/" + std::string(file) + ".json"); });
}

void Init(const Cfg::Tables::Loader& loader) {
    // Assigned only after the constructor has returned, so a first load that throws leaves
    // `IsLoaded` false.
    Engine::PerRun<Loaded>().tables = std::make_unique<Cfg::Tables>(loader);
}

bool IsLoaded() {
    return Engine::PerRun<Loaded>().tables != nullptr;
}

const Cfg::Tables& Tables() {
    if (!IsLoaded()) throw std::logic_error("The tables are used before TableManager::Init.");
    return *Engine::PerRun<Loaded>().tables;
}

}  // namespace Cfg::railway::TableManager
