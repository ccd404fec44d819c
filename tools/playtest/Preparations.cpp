// Short cuts to the state from which a script wants to start.

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/config/AppConfig.h"
#include "services/ads/AdMgr.h"
#include "services/purchases/IAPManager.h"
#include "tools/playtest/Player.h"
#include "trains/TrainsManager.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

/// A value is JSON, or else plain text.
Json Set(Player& player, Arguments& arguments) {
    // Changes one value in the saved record, by way of the record's JSON form. The pointer is a
    // JSON pointer, such as "/DistrictRecordData/0".
    const std::string pointer = arguments.Word();
    const std::string text = arguments.Rest();
    RecordData& record = RecordManager::Data();
    Json json = record.ToJson();

    // The first name in the pointer: from "/DistrictRecordData/0" it takes the 18 characters
    // between the slashes. Without a second slash, the length is larger than what is left and the
    // whole rest is taken.
    const std::string member = pointer.empty() ? "" : pointer.substr(1, pointer.find('/', 1) - 1);
    // Has to come before the assignment, because indexing with a pointer creates whatever is
    // missing, and a mistyped name would pass unnoticed.
    if (!json.contains(member)) throw CommandError("the record has no member " + pointer);
    // 12 becomes a number, true a boolean and hello a text; to store 12 as text, the script writes
    // it in quotes.
    json[Json::json_pointer(pointer)] = Json::accept(text) ? Json::parse(text) : Json(text);
    from_json(Json{{member, json[member]}}, record);
    // Saved before the restart below, which reads the record back from the data folder.
    RecordManager::Save();

    // The station holds on to its part of the record, so it has to be set up again.
    if (member == "DistrictRecordData") player.Do("restart");
    return {};
}

void GiveTrain(int id) {
    TableManager::TbTrains().GetById(id);
    TrainsManager::GrantTrain(id);
}

void GiveEveryTrain() {
    // Trains that the record already has are passed over, so none is granted twice.
    for (const TrainData& train : TableManager::TbTrains().DataList())
        if (!RecordManager::Data().IsTrainExist(train.Id)) TrainsManager::GrantTrain(train.Id);
}

Json Give(Player&, Arguments& arguments) {
    using Key = StoreConfig::KeyType;
    const std::string what = arguments.Word();
    // Trains are dealt with first, because the word that follows may be "all" instead of a number.
    if (what == "train") {
        const std::string which = arguments.Word();
        which == "all" ? GiveEveryTrain() : GiveTrain(Arguments(which).Integer());
        return {};
    }
    const int number = arguments.Integer();
    RecordData& record = RecordManager::Data();
    // Only the chosen entry is called, so building the map gives nothing yet. The entries refer to
    // locals and must not outlive this call.
    const std::map<std::string, Action> gifts{
        {"cash", [&] { record.AddCash(number); }},
        {"diamonds", [&] { record.AddDiamond(number); }},
        {"tickets", [&] { record.AddAdTicket(number); }},
        {"common-keys", [&] { record.AddKeyCount(Key::Normal, number); }},
        {"rare-keys", [&] { record.AddKeyCount(Key::Rare, number); }},
        {"epic-keys", [&] { record.AddKeyCount(Key::Epic, number); }},
    };
    if (!gifts.contains(what)) throw CommandError("there is no such thing to give: " + what);
    gifts.at(what)();
    return {};
}

Json Level(Player& player, Arguments& arguments) {
    const int id = arguments.Integer();
    const int level = arguments.Integer();
    TableManager::TbFacilities().GetById(id).AtLevel(level);
    const FacilityController& facility = DistrictsManager::Facility(id);
    DistrictController& district = facility.GetDistrictController();
    // Only a closed district's main body, raised above level 0, goes through a build. Any other
    // facility, a level of 0 or an open district has its level set directly.
    if (facility.IsMainBody() && level > 0 && !district.IsOperating()) {
        district.Building(level);  // Only the end of a build opens a district.
        // Pushes the build on by the facility's own upgrade time, so that the script need not wait
        // for it.
        district.BuildingSpeedUp(facility.UpCostTime());
    } else {
        district.UpdateFacility(id, level);
    }
    player.Step();
    return {};
}

// Puts a train on the timetable by writing to the record, granting the train and giving it a road
// where these are lacking.
Json Schedule(Player&, Arguments& arguments) {
    const int id = arguments.Integer();
    const int hour = arguments.Integer();
    const int platformIndex = arguments.IsEmpty() ? 0 : arguments.Integer();
    RecordData& record = RecordManager::Data();
    if (hour < 0 || hour >= kHoursInDay) throw CommandError("there is no such hour");
    // Platforms count from 0: with 2 stations open, 0 and 1 are accepted.
    if (platformIndex < 0 || platformIndex >= record.CurrentStations()) throw CommandError("that platform is not open");

    // Only after the checks, so a refused command grants nothing. The train's data is fetched
    // afterwards, when the record has it.
    if (!record.IsTrainExist(id)) GiveTrain(id);
    TrainRecordData& train = record.GetTrainRecordDataByID(id);
    // A negative road means that the train has none yet. It then gets the first road, and its id
    // moves from the list of available trains to the first list of those on roads, so that lists
    // and road agree. A train that has a road keeps it.
    if (train.curRoadId < 0) {
        train.curRoadId = TrainsManager::Instance().TrainRoadDatasList().front()->Id;
        std::erase(record.availableHorizontalTrainRecordData, id);
        record.onRoadsTrainsRecordData.at(0).push_back(id);
    }
    train.isOnTimeTable = true;
    train.roadClock = hour;
    train.platformIndex = platformIndex;
    return {};
}

Json Buy(Player& player, Arguments& arguments) {
    const std::string id = arguments.Word();
    // An empty SKU marks an unknown product, which is refused before anything is bought.
    if (AppConfig::Instance().GetSKUbyId(id).empty()) throw CommandError("there is no product " + id);
    IAPManager::Instance().Purchase(id);
    player.Step();
    return {};
}

Json Video(Player& player, Arguments& arguments) {
    const VideoSceneId placement = AdMgr::GetSid(arguments.Word());
    // GetSid answers an unknown name with this value instead of throwing, so it is turned into a
    // failure here.
    if (placement == VideoSceneId::PARSE_ERROR) throw CommandError("there is no such placement");
    AdMgr::Instance().ShowRewardVideo(placement, {});
    player.Step();
    return {};
}

}  // namespace

Subject Preparations() {
    return {{
        {"set", "POINTER VALUE...", Set},
        {"give", "WHAT NUMBER", Give},
        {"level", "FACILITY LEVEL", Level},
        {"schedule", "TRAIN HOUR [PLATFORM]", Schedule},
        {"buy", "PRODUCT", Buy},
        {"video", "PLACEMENT", Video},
    }};
}

}  // namespace Playtest
