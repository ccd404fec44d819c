/*
 * Opens and closes the page of roads, leads on to the destination page and shows the
 * congratulations after an unlock. OnOpen loads the rows afresh, and OnClose gives their markers
 * back to the pool. OpenCongratsPanel is called from a row's unlock, and its panel stays until
 * OnCongratsClick.
 */
#include "trains/pages/lines/TrainLinePage.h"

#include "engine/animation/Animator.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/lines/TrainLineController.h"

namespace Railway {

void TrainLinePage::OnCreate() {
    bgCloseBtn->onClick.Add(*this, &TrainLinePage::OnClose);
    closeBtn->onClick.Add(*this, &TrainLinePage::OnClose);
    confirmBtn->onClick.Add(*this, &TrainLinePage::OnConfirm);
    congratsOK->onClick.Add(*this, &TrainLinePage::OnCongratsClick);
}

void TrainLinePage::OnOpen() {
    // The next road, the hidden one, and an empty row for the road that an unlock makes the hidden one.
    constexpr int kLockedRows = 3;
    // Congratulations left from the last visit must not show again.
    congratsPanel->SetActive(false);
    UIBasePage::OnOpen();
    // With two roads unlocked out of ten this loads five rows, and row 4 stays empty until the
    // next unlock; near the end the number of roads caps it.
    lines->LoadData(
        std::min(RecordManager::Data().CurrentRoads + kLockedRows, TrainsManager::Instance().CurrentRoadsCount()));
}

void TrainLinePage::OnClose() {
    UIBasePage::OnClose();
    PlayCloseSound();
    lines->TrainPool().ReturnToPoolEverything(true);
}

void TrainLinePage::OnConfirm() {
    PlayClickSound();
    UIManager::Open(UIConfig::Instance().TrainSetDestinationPage);
}

void TrainLinePage::OpenCongratsPanel(const std::string& lineName, const Sprite* sprite) {
    PlaySound(&AudioConfig::TrainLineUnlock);
    trainLineBg->SetSprite(sprite);
    trainLineName->SetText(lineName);
    congratsPanel->SetActive(true);
    // The trigger's name must match the one that the panel's layout listens for.
    congratsAnimator->SetTrigger(Play);
    TrainMasterRenderer::Instance().Show();
}

void TrainLinePage::OnCongratsClick() {
    PlayClickSound();
    congratsPanel->SetActive(false);
    TrainMasterRenderer::Instance().Hide();
}

}  // namespace Railway
