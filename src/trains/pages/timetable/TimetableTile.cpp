#include "trains/pages/timetable/TimetableTile.h"

#include "trains/pages/TrainPageKit.h"

namespace Railway {

void TimetableTile::Show(int trainId) {
    const TrainRecordData& train = OwnedTrain(trainId);
    ShowSprite(*previewIcon, TrainRow(trainId).PreviewIconName);
    ShowSprite(*colorSquare, QualityOf(trainId).BgIcon);
    if (const TrainRoadData* road = TableManager::TbTrainRoads().Find(train.curRoadId)) {
        ShowSprite(*destinationBg, road->NodeTitleIcon);
        ShowTerm(*nameText, road->IdtName);
    } else {
        nameText->SetText(std::to_string(trainId));
    }
    useMask->SetActive(train.isOnRoad);
    boardingMask->SetActive(train.isBoarding && train.isOnTimeTable);
}

}  // namespace Railway
