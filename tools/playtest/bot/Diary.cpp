#include "tools/playtest/bot/Diary.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "services/tasks/TaskManager.h"
#include "tools/playtest/Crowd.h"
#include "trains/TrainsManager.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

constexpr double kEarlySeconds = 30 * 60;

double Minutes(double seconds) {
    return RoundToDecimals(seconds / 60, 1);
}

int TasksDone() {
    const RecordData& record = RecordManager::Data();
    int held = 0;
    for (const auto& [slot, index] : record.CurTaskIndex) held += index >= 0;
    return record.MaxTaskIndex - held;
}

int LevelsLeft() {
    int left = 0;
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        left += facility->MaxLevel() - facility->Level();
    return left;
}

}  // namespace

void Diary::Look() {
    const RecordData& record = RecordManager::Data();
    bool isAllBuilt = true;
    for (const auto& [id, district] : DistrictsManager::Instance().DistrictControllers()) {
        const bool isBuilt = district->IsOperating() || district->MainBodyController().Level() > 1;
        if (district->MainBodyController().TbFacilityData().InitLevel == 0)
            Reach(Cfg::NameOf(district->TbDistrictData().Type), isBuilt);
        isAllBuilt &= isBuilt;
    }
    Reach("everyDistrict", isAllBuilt);
    Reach(fmt::format("road{}", record.CurrentRoads), record.CurrentRoads > 1);
    Reach("seasonPass", record.seasonPassState >= SeasonPassState::Enable);
    Reach("everySeasonLevel", record.CurrentSeasonLevel >= std::ssize(TableManager::TbSeason().DataList()));
    Reach("everyTask", TaskManager::IsAllNormalTaskDone());
    Reach("everyTopLevel", LevelsLeft() == 0);
    CountIncome();
}

void Diary::Reach(const std::string& milestone, bool isReached) {
    if (isReached && !minutesUntil.contains(milestone)) minutesUntil[milestone] = Minutes(Seconds());
}

void Diary::CountIncome() {
    constexpr std::string_view kPrefix = "obtain_cash_";
    const Json events = player.Do("events");
    for (const Json& event : events.at("analytics")) {
        const Json& params = event.at("params");
        const std::string source = params.value("SOURCE", "");
        if (source.starts_with(kPrefix)) income[source.substr(kPrefix.size())] += std::stod(params.value("CASH", "0"));
    }
}

void Diary::NotePurchase(int price) {
    const double wait = Seconds() - lastPurchase;
    if (lastPurchase < kEarlySeconds) longestEarlyWait = std::max(longestEarlyWait, wait);
    longestWait = std::max(longestWait, wait);
    lastPurchase = Seconds();
    highestPrice = std::max(highestPrice, price);
    ++purchases;
}

void Diary::EndSitting() {
    Look();
    const RecordData& record = RecordManager::Data();
    const Json passengers = DescribePassengers();
    sittings.push_back({{"minutes", Minutes(Seconds())},
                        {"purchases", purchases},
                        {"rating", TableManager::TbDistricts().StationRating()},
                        {"tasksDone", TasksDone()},
                        {"trains", TrainsManager::GetScheduledTrainCount()},
                        {"seasonLevel", record.CurrentSeasonLevel},
                        {"passengers", passengers.at("count")},
                        {"spawned", passengers.at("spawned")},
                        {"boarded", passengers.at("boarded")},
                        {"income", std::exchange(income, {})}});
}

bool Diary::IsGameFinished() const {
    const std::string lastRoad = fmt::format("road{}", TrainsManager::Instance().CurrentRoadsCount());
    return minutesUntil.contains("everyTask") && minutesUntil.contains("everyTopLevel") && minutesUntil.contains(lastRoad);
}

Json Diary::Report() const {
    return {{"minutes", Minutes(Seconds())},
            {"purchases", purchases},
            {"longestEarlyWait", RoundToInt(longestEarlyWait)},
            {"longestWait", RoundToInt(longestWait)},
            {"highestPrice", highestPrice},
            {"minutesUntil", minutesUntil},
            {"tasksDone", TasksDone()},
            {"tasksLeft", TaskManager::NormalTaskMaxCount() - TasksDone()},
            {"levelsLeft", LevelsLeft()},
            {"stumbles", stumbles},
            {"sittings", sittings}};
}

}  // namespace Playtest
