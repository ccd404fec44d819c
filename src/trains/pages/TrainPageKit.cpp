/*
 * Small helpers that the train pages share: lookups from a train's id to its record and table
 * rows, texts for figures, and setters for sprites and terms. The lookups build on one another, as
 * quality and name both start from TrainRow.
 */
#include "trains/pages/TrainPageKit.h"

#include "engine/text/LocalizedLabel.h"
#include "trains/TrainsManager.h"

namespace Railway {

TrainRecordData& OwnedTrain(int trainId) {
    return RecordManager::Data().GetTrainRecordDataByID(trainId);
}

const TrainData& TrainRow(int trainId) {
    return TableManager::TbTrains().GetById(trainId);
}

const TrainQualityData& QualityOf(int trainId) {
    return TableManager::TbTrainQualities().GetById(TrainRow(trainId).QualityId);
}

std::string TrainName(int trainId) {
    return UIManager::GetColorStrByQuality(Loc::GetText(TrainRow(trainId).IdtName), QualityOf(trainId).qualityType);
}

const TrainEliteData& CategoryOf(const TrainRecordData& train) {
    return TableManager::TbTrainElite().GetById(train.eliteRoadId);
}

bool EarnsBonus(const TrainRecordData& train) {
    return train.isOnTimeTable && TrainsManager::QualifyElite(train.curRoadId, train.eliteRoadId);
}

const TrainRoadData& RoadAt(int position) {
    // Takes a place in the list, not a road's Id; at() throws if the place does not exist.
    return *TrainsManager::Instance().TrainRoadDatasList().at(position);
}

std::string PercentText(float ratio) {
    // Rounds in hundredths of a percent: 0.33333 becomes 3333, then "33.33%".
    return fmt::format("{:g}%", std::nearbyint(ratio * 10'000.0) / 100);
}

std::string DepartureText(int hour) {
    return fmt::format("{:02}:00", hour + 1);
}

void ShowSprite(Image& image, std::string_view spriteName) {
    image.SetSprite(UIConfig::Instance().GetSpriteByName(spriteName));
}

void ShowTerm(Label& label, std::string_view term) {
    // Reuses the component if the label has one, so repeated calls do not pile them up.
    label.Object().GetOrAdd<LocalizedLabel>().SetTerm(term);
}

}  // namespace Railway
