/*
 * Loads the two strips from the record when the page opens, and on confirm writes both back and
 * goes on to the timetable. Closing or cancelling leaves the working lists as they are, since the
 * next OnOpen loads them anew.
 */
#include "trains/pages/roads/TrainSetDestinationPage.h"

#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainRoadDestinationController.h"
#include "trains/pages/roads/TrainSetDestinationController.h"

namespace Railway {

void TrainSetDestinationPage::OnCreate() {
    closeBtn->onClick.Add(*this, &TrainSetDestinationPage::OnCloseClick);
    cancelBtn->onClick.Add(*this, &TrainSetDestinationPage::OnCloseClick);
    confirmBtn->onClick.Add(*this, &TrainSetDestinationPage::OnConfirmClick);
}

void TrainSetDestinationPage::OnOpen() {
    UIBasePage::OnOpen();
    const RecordData& record = RecordManager::Data();
    // Comes before both loads, because trains are ranked for the road at nowIndex.
    trainSetDestinationController->ReturnToFirstRoad();
    trainAvailableHorzontalController->Reload(
        record.availableHorizontalTrainRecordData.empty() ? BottomScrollerOp::FirstOpen : BottomScrollerOp::Open);
    // A newly unlocked road also calls for the fuller load, even though the record already has
    // lists.
    trainSetDestinationController->LoadData(record.onRoadsTrainsRecordData.empty() || record.newRoadUnlock
                                                ? TopScrollerOp::FirstOpen
                                                : TopScrollerOp::Open);
    TrainRoadDestinationController::Instance().Reload();
}

void TrainSetDestinationPage::JumpToCell(int index) {
    trainSetDestinationController->JumpToCell(index);
}

void TrainSetDestinationPage::OnCloseClick() {
    PlayCloseSound();
    UIManager::Close(UIConfig::Instance().TrainSetDestinationPage);
}

void TrainSetDestinationPage::OnConfirmClick() {
    UIBasePage::OnClose();
    // The available trains leave their roads first; then the road lists set the road of each train
    // they hold.
    trainAvailableHorzontalController->Reload(BottomScrollerOp::Confirm);
    trainSetDestinationController->LoadData(TopScrollerOp::Confirm);

    const UIConfig& pages = UIConfig::Instance();
    UIManager::Open(pages.TrainTimeTablePage);
    if (UIManager::IsOpened(pages.TrainLinePage)) UIManager::Close(pages.TrainLinePage);
    // Cleared before the save, so the stored record does not ask for the fuller load again.
    RecordManager::Data().newRoadUnlock = false;
    RecordManager::Save();
}

}  // namespace Railway
