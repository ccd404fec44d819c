/*
 * Fills a tile from the train's record and its table data, and has to be called again after the
 * road in view or the timetable state changes.
 */
#include "trains/pages/roads/RoadTrainTile.h"

#include "trains/TrainsManager.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roads/TrainSetDestinationController.h"

namespace Railway {

void RoadTrainTile::Show(int trainId) {
    const TrainRecordData& train = OwnedTrain(trainId);
    picture->Show(trainId);
    stars->Show(train.stars);
    nameText->SetText(PercentText(TrainsManager::GetTrainAdditionById(trainId)));
    ShowSprite(*colorBg, QualityOf(trainId).AdditionBgIcon);
    ShowSprite(*eliteIcon, CategoryOf(train).PreviewIcon);
    // Grey means that the road in view gives this train no bonus.
    eliteIcon->SetGrey(TrainSetDestinationController::Instance().EarnsBonus(trainId) ? 0 : 1);
    useMask->SetActive(train.isOnTimeTable);
}

}  // namespace Railway
