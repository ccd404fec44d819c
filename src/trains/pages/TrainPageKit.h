#pragma once

// What the train pages' code has in common. For `.cpp` files only.
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "theme/PageKit.h"

namespace Railway {

/// The record of an owned train.
TrainRecordData& OwnedTrain(int trainId);
const TrainData& TrainRow(int trainId);
const TrainQualityData& QualityOf(int trainId);
/// In the colour of its quality.
std::string TrainName(int trainId);
const TrainEliteData& CategoryOf(const TrainRecordData& train);
/// On the timetable, on a road of its own category.
bool EarnsBonus(const TrainRecordData& train);
/// By the order of unlocking.
const TrainRoadData& RoadAt(int position);

/// 1.15 is "115%": at most two decimals, and none that are 0.
std::string PercentText(float ratio);
/// A train that boards during an hour leaves at its end: hour 0 is "01:00" and hour 23 is "24:00".
std::string DepartureText(int hour);

inline std::string BonusText(bool earnsBonus) {
    return earnsBonus ? "X2" : "X1";
}
/// In place of a figure that a train has only while it is on the timetable.
inline constexpr auto kNotSet = "–";
inline constexpr Color kBetterFigure{0, 1, 0}, kWorseFigure{1, 0, 0};

void ShowSprite(Image& image, std::string_view spriteName);
/// From now on the label shows this term in the language of the moment.
void ShowTerm(Label& label, std::string_view term);

}  // namespace Railway
