/*
 * Lets the player pick one of four route categories for the roster's selected train and pay
 * diamonds to switch to it. OnOpen fixes the train for the visit, and a tap on a category goes to
 * OnElite, which stores the choice and redraws the frames, the button and the comparison. OnChange
 * then writes the category into the train's record and closes the page. Price, RefreshEliteColor
 * and OnChange read trainId and selectedId, so both must be set before them.
 */
#include "trains/pages/appoint/TrainElitePage.h"

#include "data/config/GameConfig.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/appoint/TrainComparison.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "trains/pages/roster/TrainInfoPage.h"

namespace Railway {
namespace {

// Takes a position in the table and not an Id; selectedId holds such a position too.
const TrainEliteData& Option(int position) {
    return TableManager::TbTrainElite()[position];
}

}  // namespace

void TrainElitePage::OnCreate() {
    bgCloseBtn->onClick.Add(*this, &TrainElitePage::OnClose);
    closeBtn->onClick.Add(*this, &TrainElitePage::OnClose);
    changeBtn->onClick.Add(*this, &TrainElitePage::OnChange);
    for (int i = 0; i < kOptionCount; ++i) roadNodes[i].button->onClick.Add(*this, [this, i] { OnElite(i); });
}

void TrainElitePage::OnOpen() {
    UIBasePage::OnOpen();
    trainId = DestinationTrainController::Instance().SelectedTrainId();
    const TrainRecordData& train = OwnedTrain(trainId);
    // The seat share has two decimals, so rounding only takes away the noise that would turn 59 into 58.
    // The page weighs the categories on the train's road, so it shows the bonus also off the timetable.
    comparison->PropertyInit(train, fmt::format("{}%", RoundToInt(TrainInfoPage::Shown().SeatPercent * 100)), false);
    ResetRoadNode(train.eliteRoadId);
    // trainId must be set by now, because OnElite prices and compares the choice against that
    // train. The first category counts as chosen, but its frame stays hidden until a tap.
    OnElite(0);
    roadNodes[0].yellowSquare->SetActive(false);
}

void TrainElitePage::OnClose() {
    PlayCloseSound();
    UIBasePage::OnClose();
}

void TrainElitePage::ResetRoadNode(int eliteRoadId) {
    for (int i = 0; i < kOptionCount; ++i) {
        const bool isCurrent = Option(i).Id == eliteRoadId;
        const RoadNode& node = roadNodes[i];
        ShowSprite(*node.icon, Option(i).PreviewIcon);
        ShowTerm(*node.name, Option(i).IdtTypeName);
        // The train's own category is in colour but cannot be tapped; the others are grey and can.
        node.icon->SetGrey(isCurrent ? 0 : 1);
        node.currentMark->SetActive(isCurrent);
        node.button->SetEnabled(!isCurrent);
    }
}

void TrainElitePage::OnElite(int option) {
    PlayClickSound();
    selectedId = option;
    for (int i = 0; i < kOptionCount; ++i) roadNodes[i].yellowSquare->SetActive(i == option);
    // The category that the train has already is kept for nothing: there is nothing to change.
    const bool isChange = Price() > 0;
    changeBtn->SetInteractable(isChange);
    ShowSprite(*changeBtn->Object().Get<Image>(), isChange ? "button_big_purple" : "button_big_dis");
    priceText->SetText(std::to_string(GameConfig::Instance().PerkModifyCost));
    RefreshEliteColor();
}

void TrainElitePage::RefreshEliteColor() {
    const TrainRecordData& train = OwnedTrain(trainId);
    const bool qualifies = TrainsManager::QualifyElite(train.curRoadId, train.eliteRoadId);
    const bool wouldQualify = TrainsManager::QualifyElite(train.curRoadId, Option(selectedId).Id);
    // Subtracting the two bools gives the trend: 1 when the bonus would be won, 0 when nothing
    // changes, -1 when it would be lost.
    comparison->ShowBonus(Option(selectedId).PreviewIcon, wouldQualify, wouldQualify - qualifies);
}

int TrainElitePage::Price() const {
    return Option(selectedId).Id == OwnedTrain(trainId).eliteRoadId ? 0 : GameConfig::Instance().PerkModifyCost;
}

void TrainElitePage::OnChange() {
    PlayClickSound();
    const int price = Price();
    // Having exactly the price is enough. With less, the page is not closed and keeps its choice.
    if (RecordManager::Data().Diamond() < price) {
        UIManager::Open(UIConfig::Instance().DiamondBuyPop);
    } else {
        if (price > 0) {
            UIManager::ConfirmDiamondUse(price);
            AnalyticsUtil::VynResourceUse("consume_gem_modifyperk", {.gem = price});
        }
        OwnedTrain(trainId).eliteRoadId = Option(selectedId).Id;
        ResetRoadNode(Option(selectedId).Id);
        DestinationTrainController::Instance().RefreshActiveCells();
        // The base version closes without the sound that this class's OnClose adds.
        UIBasePage::OnClose();
    }
    RecordManager::Save();
}

}  // namespace Railway
