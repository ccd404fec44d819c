#include "trains/pages/roster/TrainMainPage.h"

#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "world/Screens.h"

namespace Railway {

void TrainMainPage::OnCreate() {
    bgCloseBtn->onClick.Add(*this, &TrainMainPage::OnClose);
    closeBtn->onClick.Add(*this, &TrainMainPage::OnClose);
    getTrainBtn->onClick.Add(*this, &TrainMainPage::OnGetTrain);
}

void TrainMainPage::OnOpen() {
    UIBasePage::OnOpen();
    destinationTrainController->LoadData();
    UIManager::SetModelTextLabel(*countText, destinationTrainController->Data().size(),
                                 TableManager::TbTrains().DataList().size());
}

void TrainMainPage::OnClose() {
    PlayCloseSound();
    UIBasePage::OnClose();
}

void TrainMainPage::OnGetTrain() {
    PlayClickSound();
    Screens::Current().OpenShop(ShopPageId::Chest, "train");
    UIBasePage::OnClose();
}

}  // namespace Railway
