/*
 * Draws one road's row and handles its two buttons. A row's state follows from comparing its index
 * with the record's CurrentRoads, which is both the number of unlocked roads and the index of the
 * next one. SetData gives a recycled row its road, and RefreshNode redraws it from the record,
 * borrowing pooled markers for the trains that run there. Unlocking raises CurrentRoads and
 * refreshes the whole list, since the rows after it change state as well.
 */
#include "trains/pages/lines/TrainLineContent.h"

#include "data/config/GameConfig.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tutorial/NoviceManager.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/lines/TrainLineController.h"
#include "trains/pages/lines/TrainLinePage.h"
#include "trains/pages/roads/TrainSetDestinationPage.h"

namespace Railway {
namespace {

struct Tutorial {
    bool showNoviceLinePhase = false;
};

// The cash may come in while the page is leaving, or lies under the next one.
void StartLinePhase() {
    const UIConfig& pages = UIConfig::Instance();
    if (UIManager::GetPage(pages.TrainLinePage)->IsClosing() || UIManager::IsOpened(pages.TrainSetDestinationPage))
        return;
    // The exchange sets the flag before the phase starts, so a refresh that happens during it
    // cannot start it again.
    if (!std::exchange(PerRun<Tutorial>().showNoviceLinePhase, true))
        NoviceManager::Instance().ExecutePhase(NoviceManager::Instance().LinePhase);
}

}  // namespace

void TrainLineNode::Init(int trainId) {
    Object().SetLocalScale(1);
    picture->Show(trainId);
    ShowSprite(*colorArror, QualityOf(trainId).ArrorIcon);
}

void TrainLineContent::OnCreate() {
    unlockBtn->onClick.Add(*this, &TrainLineContent::OnUnlockClick);
    selectBtn->onClick.Add(*this, &TrainLineContent::OnSelectClick);
}

void TrainLineContent::SetData(int rowIndex, int rowRoadId) {
    index = rowIndex;
    roadId = rowRoadId;
    const TrainRoadData& road = TableManager::TbTrainRoads().GetById(roadId);
    unlockLevel = road.UnlockLevel;
    unlockCash = road.Cash;
    // RefreshNode reads the road and its conditions, so they are set first. A later
    // RefreshCellView repeats only RefreshNode and leaves the texts below as they are.
    RefreshNode();
    cashText->SetText(
        UIManager::GetGoldStr(ToInt<std::int64_t>(TrainsManager::Instance().GetRoadTrainDailyProfit(roadId))));
    unlockRateText->SetText(std::to_string(unlockLevel));
    unlockCashText->SetText(UIManager::GetGoldStr(unlockCash));
}

void TrainLineContent::RefreshNode() {
    // With two roads unlocked, rows 0 and 1 show figures, row 2 its conditions, row 3 a hint, and
    // row 4 nothing.
    const int nextRoad = RecordManager::Data().CurrentRoads;
    // The card and not the row is hidden, which the list would take for a spare one.
    bgImage->SetActive(index <= nextRoad + 1);
    selectBtn->SetEnabled(index < nextRoad);
    unlockNode->SetActive(index < nextRoad);
    lockNode->SetActive(index == nextRoad);
    unknowNode->SetActive(index == nextRoad + 1);

    if (index <= nextRoad)
        RefreshRoadInfo();
    else
        ShowHiddenRoad();
    if (index < nextRoad) CalculateRoadCrowdState();
    if (index == nextRoad) RefreshUnlockConditions();
    // Runs in every state, because a recycled row may still hold the markers of its former road.
    RefreshMarkers();
}

void TrainLineContent::RefreshRoadInfo() {
    const TrainRoadData& road = TableManager::TbTrainRoads().GetById(roadId);
    ShowTerm(*nameText, road.IdtName);
    ticketText->SetText(std::to_string(road.TicketPrice));
    ShowSprite(*roadImage, road.PreviewIcon);
    ShowSprite(*bgColorImage, road.BackgroundColorIcon);
    ShowSprite(*bgImage, road.BackgroundIcon);
}

// Overwrites each text and sprite that RefreshRoadInfo sets, so that nothing of a row's former
// road shows through.
void TrainLineContent::ShowHiddenRoad() {
    ShowTerm(*nameText, {});
    nameText->SetText("???");
    ticketText->SetText("???");
    ShowSprite(*roadImage, "perk_unknown");
    ShowSprite(*bgColorImage, "lineTable11");
    ShowSprite(*bgImage, "line_bg_e");
}

void TrainLineContent::CalculateRoadCrowdState() {
    // Traffic below zero counts as none. A demand of 201 against 200 seats is red, 200 is blue and
    // 199 is green; without demand or trains both sides are 0, which is blue.
    const int demand = std::max(TrainsManager::GetPassengerTrafficPerHour(), 0) * GameConfig::Instance().customerHour;
    const int seats = kSeatsPerTrain * std::ssize(TrainsManager::Instance().GetScheduledTrainByRoadId(roadId));
    ShowSprite(*stateImage, demand > seats ? "status_red" : demand == seats ? "status_blue" : "status_green");
    ShowTerm(*stateText, demand > seats ? "Crowding" : demand == seats ? "Bebusy" : "Open");
}

void TrainLineContent::RefreshUnlockConditions() {
    const bool hasRating = TableManager::TbDistricts().StationRating() >= unlockLevel;
    // The rating has a colour of its own, so a player with the rating but too little cash sees it
    // green beside a disabled button.
    const bool canUnlock = hasRating && RecordManager::Data().Cash() >= unlockCash;
    const Color textColor =
        canUnlock ? GameConfig::Instance().textEnableColor : GameConfig::Instance().textDisableColor;
    unlockBtn->SetEnabled(canUnlock);
    ShowSprite(*unlockBtn->Object().Get<Image>(), canUnlock ? "button_big_green" : "button_big_dis");
    unlockDescText->SetColor(textColor);
    unlockCashText->SetColor(textColor);
    unlockRateText->SetColor(hasRating ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    if (canUnlock) StartLinePhase();
}

void TrainLineContent::RefreshMarkers() {
    // A marker that the pool took back when the page closed may be another row's by now.
    for (const Handle<TrainLineNode>& marker : std::exchange(trainLineNodeCapacity, {}))
        if (marker->Object().IsWithin(*timeLine)) marker->SetActive(false);

    // By hour, so that markers which overlap lie like a fan of cards.
    std::multimap<int, int> departures;
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        if (train.curRoadId == roadId && train.isOnTimeTable) departures.emplace(train.roadClock, id);
    for (const auto& [hour, id] : departures) {
        SpawnMarker().Init(id);
        // SpawnMarker has just appended the marker, so it is the last one. Trains with the same
        // hour keep the order of the record and share one place.
        SetTrainNodePos(std::ssize(trainLineNodeCapacity) - 1, hour);
    }
    noTrainText->SetActive(departures.empty());
    timeLine->SetActive(!departures.empty());
}

TrainLineNode& TrainLineContent::SpawnMarker() {
    SceneObject& marker = *TrainLineController::Instance().TrainPool().GetPooledObject();
    marker.SetParent(timeLine.Get());
    // Puts the marker after those of the earlier hours, which makes the order of the calls the
    // order of the fan.
    marker.MoveToLastSibling();
    return *trainLineNodeCapacity.emplace_back(marker.Get<TrainLineNode>());
}

void TrainLineContent::SetTrainNodePos(int position, int clockTime) {
    trainLineNodeCapacity[position]->GetRect().SetAnchoredPosition({PlaceOfHour(clockTime), nodePos});
}

void TrainLineContent::OnUnlockClick() {
    RecordData& record = RecordManager::Data();
    // The record is asked again, since the row may have been drawn before the cash or the roads
    // changed.
    if (index != record.CurrentRoads || !TrainsManager::Instance().IsNextRoadCanUnlock()) return;
    PlayCloseSound();
    ++record.CurrentRoads;
    record.newRoadUnlock = true;
    record.AddCash(-unlockCash);
    // CurrentRoads is already raised, so this row now draws itself as unlocked and the next one
    // shows its conditions.
    TrainLineController::Instance().RefreshRows();

    const UIConfig& config = UIConfig::Instance();
    const TrainRoadData& road = TableManager::TbTrainRoads().GetById(roadId);
    UIManager::GetPage<TrainLinePage>(config.TrainLinePage)
        ->OpenCongratsPanel(Loc::GetText(road.IdtName), config.GetSpriteByName(road.BackgroundColorIcon));
    AnalyticsUtil::VynResourceUse("consume_Cash_unlock", {.cash = unlockCash});
    RecordManager::Save();
}

void TrainLineContent::OnSelectClick() {
    PlayClickSound();
    UIManager::Open<TrainSetDestinationPage>(UIConfig::Instance().TrainSetDestinationPage).JumpToCell(index);
}

}  // namespace Railway
