/*
 * Picks trains at random from the train table, and grants them in the save record for all draws
 * but the daily offer. A chest turns one roll into a quality index, `GetTrainWithQuality` turns
 * that into a test, and `DrawAndGrant` picks among the trains that pass until `GrantTrain` can be
 * called. References that are returned point to the player's record of the train, not to its table
 * row.
 */
#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/RandomUtil.h"
#include "trains/TrainsManager.h"
#include "world/GameManager.h"

namespace Railway {
namespace {

using TrainTest = std::function<bool(const TrainData&)>;

/// The ids of the table's trains that pass the test. Throws if there is none.
std::vector<int> Candidates(const TrainTest& test) {
    std::vector<int> ids;
    for (const TrainData& train : TableManager::TbTrains().DataList())
        if (test(train)) ids.push_back(train.Id);
    if (ids.empty()) throw std::runtime_error("The train table has no train left for this draw");
    return ids;
}

// The cap depends on the stars: where `kTrainStarsLevel` has 6 for them, it is reached at 21 - 6 =
// 15 copies. A train that is not owned is not at its cap.
bool IsAtCopyCap(int trainId) {
    constexpr int kCopyCap = 21;
    const auto& owned = RecordManager::Data().trainRecordData;
    const auto found = owned.find(trainId);
    return found != owned.end() && found->second.count == kCopyCap - kTrainStarsLevel.at(found->second.stars);
}

// The pool holds the wanted trains and those of every quality that are at their cap. A pick at its
// cap is a strike and is drawn again; any other pick must be a wanted one and is granted. Nothing
// is granted before the loop ends, so the pool stays valid throughout.
TrainRecordData& DrawAndGrant(const TrainTest& isWanted) {
    // Only a wanted train or a strike brings the draw nearer to its end.
    const std::vector<int> ids =
        Candidates([&](const TrainData& train) { return isWanted(train) || IsAtCopyCap(train.Id); });

    for (int strikes = 1;; ++strikes) {
        const int id = ListExtensions::GetRandomItem(ids);
        if (!IsAtCopyCap(id)) return TrainsManager::GrantTrain(id);
        // The size of the table limits the strikes: with 30 trains, strikes 1 to 29 draw again and
        // the 30th gives up.
        if (strikes < TableManager::TbTrains().Count()) continue;
        Log::Info("The draw gave up after {} trains that need no more copies", strikes);
        // Only an owned train can be at its cap, so the record has this one.
        return RecordManager::Data().GetTrainRecordDataByID(id);
    }
}

/// `chances` are those of getting at least the second quality, at least the third, and so on.
TrainRecordData& OpenChest(std::string_view name, const std::vector<float>& chances) {
    constexpr int kSteps = 10000;
    Log::Info("{}", name);
    const int roll = Random::Below(0, kSteps);
    // Starts at the best quality and steps down while the roll is not below that quality's chance.
    // The chances are fractions of 1 and include the better qualities: with {0.3, 0.05} the limits
    // are 3000 and 500, so a roll of 400 gives index 2, 1200 gives 1 and 7000 gives 0. Exactly
    // index 1 thus has a chance of 0.25.
    int qualityIndex = static_cast<int>(chances.size());
    while (qualityIndex > 0 && chances[qualityIndex - 1] * kSteps <= roll) --qualityIndex;
    return TrainsManager::GetTrainWithQuality(qualityIndex);
}

}  // namespace

TrainRecordData& TrainsManager::GrantTrain(int trainId) {
    RecordData& record = RecordManager::Data();
    // Only a train that was not owned before goes on the available list; a further copy must not
    // list it twice.
    if (!record.GainTrain(trainId)) record.availableHorizontalTrainRecordData.push_back(trainId);
    return record.GetTrainRecordDataByID(trainId);
}

TrainRecordData& TrainsManager::GetTrainWithQuality(int qualityIndex) {
    // The index is a position in the quality table, which is not the same as the quality's id.
    const int qualityId = TableManager::TbTrainQualities()[qualityIndex].Id;
    return DrawAndGrant([=](const TrainData& train) { return train.QualityId == qualityId; });
}

TrainRecordData& TrainsManager::GetRandomTrain() {
    return DrawAndGrant([](const TrainData&) { return true; });
}

TrainRecordData& TrainsManager::GetTrainInBox(int index) {
    // Every index other than 0 and 1 opens the top box.
    return index == 0 ? GetTrainInNormalBox() : index == 1 ? GetTrainInSeniorBox() : GetTrainInTopQualityBox();
}

TrainRecordData& TrainsManager::GetTrainInNormalBox() {
    // One chance, so the result is index 0 or 1. Each further chance in the other boxes opens one
    // more index.
    return OpenChest("GetTrainInNormalBox", {GameConfig::Instance().Box1BlueQualityPercent});
}

TrainRecordData& TrainsManager::GetTrainInSeniorBox() {
    const GameConfig& config = GameConfig::Instance();
    return OpenChest("GetTrainInSeniorBox", {config.Box2BlueQualityPercent, config.Box2PurpleQualityPercent});
}

TrainRecordData& TrainsManager::GetTrainInTopQualityBox() {
    const GameConfig& config = GameConfig::Instance();
    return OpenChest("GetTrainInTopQualityBox",
                     {config.Box3BlueQualityPercent, config.Box3PurpleQualityPercent, config.Box3OrangeQualityPercent});
}

std::vector<TrainRecordData> TrainsManager::GainPackTrains() {
    std::vector<TrainRecordData> trains;
    // `push_back` copies the record, so a later grant of the same train does not alter the earlier
    // entry.
    for (const int qualityIndex : {2, 1, 1}) trains.push_back(GetTrainWithQuality(qualityIndex));
    GameManager::Instance().TrainRecordDataList = trains;
    return trains;
}

TrainRecordData& TrainsManager::FirstRandomTrain(int platformIndex) {
    RecordData& record = RecordManager::Data();
    // Throws once the player owns every train of the first quality.
    const std::vector<int> ids = Candidates(
        [&](const TrainData& train) { return train.QualityId == kFirstQualityId && !record.IsTrainExist(train.Id); });
    const int id = ListExtensions::GetRandomItem(ids);
    // Not through `GrantTrain`, which would put the train on the available list as well.
    record.GainTrain(id);
    TrainRecordData& train = record.GetTrainRecordDataByID(id);
    train.platformIndex = platformIndex;
    return train;
}

std::vector<int> TrainsManager::GetDailyTrains() {
    std::vector<int> offer;
    for (int slot = 0; slot < RecordData::kDailyTrainCount; ++slot) {
        // The lowest quality is never offered.
        const auto drawn = RandomUtil::RandomRateIndex(GameConfig::Instance().TrainsWeight.at(slot));
        // A drawn index of 0 means the quality just above the lowest, so the quality ids must
        // follow one another.
        const int qualityId = kFirstQualityId + 1 + static_cast<int>(drawn);
        // Trains from the earlier slots are left out, which keeps the offer free of duplicates.
        const std::vector<int> ids = Candidates([&](const TrainData& train) {
            return train.QualityId == qualityId && std::ranges::find(offer, train.Id) == offer.end();
        });
        offer.push_back(ListExtensions::GetRandomItem(ids));
    }
    return offer;
}

// The present route category is not excluded, so the draw may give it again.
void TrainsManager::GetRandomEliteRoad(int trainId) {
    RecordManager::Data().GetTrainRecordDataByID(trainId).eliteRoadId =
        ListExtensions::GetRandomItem(TableManager::TbTrainElite().DataList()).Id;
}

}  // namespace Railway
