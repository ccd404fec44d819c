/*
 * Appoints a train to a road and an hour. While the wheels turn, their broadcasts lead to the
 * Refresh methods, which show fare, bonus and seat share as they would become, without touching
 * the record. OnChangeClick checks the choice again, then changes the record, the seat figures and
 * the road lists together, and saves. The wheels' NowIndex() is the one source for the choice, and
 * trainId is taken from the roster on each opening.
 */
#include "trains/pages/appoint/TrainAppointPage.h"

#include "framework/core/Messenger.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/appoint/Pickers.h"
#include "trains/pages/appoint/TrainComparison.h"
#include "trains/pages/roads/TrainSetDestinationController.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "trains/pages/roster/TrainInfoPage.h"

namespace Railway {
namespace {

/// The lowest open platform that no train uses at that hour.
std::optional<int> FreePlatformAt(int hour) {
    const std::vector<TrainRecordData*>& trains = TrainsManager::Instance().GetTrainsAtClock(hour);
    // With platforms 0 and 2 in use, this returns 1.
    for (int platform = 0; platform < RecordManager::Data().CurrentStations(); ++platform)
        if (std::ranges::count(trains, platform, &TrainRecordData::platformIndex) == 0) return platform;
    return std::nullopt;
}

void MoveToRoadList(int trainId, int roadPosition) {
    RecordData& record = RecordManager::Data();
    auto& lists = record.onRoadsTrainsRecordData;
    // A road may have been opened since the lists were last sized, and the index below needs its
    // list to exist.
    if (std::ssize(lists) < record.CurrentRoads) lists.resize(record.CurrentRoads);
    // Taken out everywhere first, so that the train ends up in one list, and once, even if it
    // stays on its road.
    for (std::vector<int>& list : lists) std::erase(list, trainId);
    std::erase(record.availableHorizontalTrainRecordData, trainId);
    lists[roadPosition].push_back(trainId);
}

}  // namespace

void TrainAppointPage::OnCreate() {
    bgCloseBtn->onClick.Add(*this, &TrainAppointPage::OnClose);
    closeBtn->onClick.Add(*this, &TrainAppointPage::OnClose);
    changeBtn->onClick.Add(*this, &TrainAppointPage::OnChangeClick);
    Messenger::AddListener("OnAppointRefresh", *this, &TrainAppointPage::RefreshRoadAfterText);
    Messenger::AddListener("OnAppointSeatRefresh", *this, &TrainAppointPage::RefreshSeatPercentText);
    Messenger::AddListener("OnAppointBtnRefresh", *this, &TrainAppointPage::RefreshBtn);
}

void TrainAppointPage::OnOpen() {
    UIBasePage::OnOpen();
    trainId = DestinationTrainController::Instance().SelectedTrainId();
    roads->LoadData();
    hours->LoadData();
    // Fills both columns, so it must come before the two refreshes, which overwrite the second
    // one. Loading has put both wheels at their first row, hence hour 0 below.
    comparison->PropertyInit(OwnedTrain(trainId), PercentText(TrainInfoPage::Shown().SeatPercent), true);
    RefreshRoadAfterText();
    RefreshSeatPercentText(0);
}

void TrainAppointPage::OnClose() {
    PlayCloseSound();
    UIBasePage::OnClose();
}

void TrainAppointPage::RefreshRoadAfterText() {
    const TrainRecordData& train = OwnedTrain(trainId);
    const TrainRoadData& road = RoadAt(roads->NowIndex());
    const bool wouldQualify = TrainsManager::QualifyElite(road.Id, train.eliteRoadId);
    // A train off the timetable has no fare to compare with, so the new one counts as better.
    comparison->ShowTicketPrice(road.TicketPrice,
                                train.isOnTimeTable ? road.TicketPrice - TrainInfoPage::Shown().TicketPrice : 1);
    // The difference of two truth values: 1 if the bonus is gained, -1 if it is lost, 0 if nothing
    // changes.
    comparison->ShowBonus(road.PreviewIcon, wouldQualify, wouldQualify - EarnsBonus(train));

    // The hour cells read this when they refresh, so it is set first.
    hours->roadId = road.Id;
    hours->RefreshActiveCells();
}

void TrainAppointPage::RefreshSeatPercentText(int clock) {
    const float share = TrainsManager::Instance().CalculateSeatPercentInClock(clock, false, false, false);
    const float gain = OwnedTrain(trainId).isOnTimeTable ? share - TrainInfoPage::Shown().SeatPercent : 1;
    // A change of up to 0.01 counts as none: from 0.5 to 0.75 is better, from 0.5 to 0.505 stays
    // neutral.
    comparison->ShowSeatPercent(PercentText(share), std::abs(gain) <= 0.01f ? 0 : gain > 0 ? 1 : -1);
}

void TrainAppointPage::RefreshBtn(bool canAppoint) {
    canAppoint = canAppoint && HasRoomOnRoad();
    changeBtn->SetInteractable(canAppoint);
    ShowSprite(*changeBtn->Object().Get<Image>(), canAppoint ? "button_big_blue" : "button_big_dis");
}

bool TrainAppointPage::HasRoomOnRoad() const {
    const auto& lists = RecordManager::Data().onRoadsTrainsRecordData;
    if (roads->NowIndex() >= std::ssize(lists)) return true;
    const std::vector<int>& onRoad = lists[roads->NowIndex()];
    // The train does not count against itself, so it can get another hour on its own road even
    // when that is full.
    return std::ssize(onRoad) - std::ranges::count(onRoad, trainId) < TrainSetDestinationController::kSlotsPerRoad;
}

void TrainAppointPage::OnChangeClick() {
    PlayClickSound();
    const int hour = hours->NowIndex(), roadId = RoadAt(roads->NowIndex()).Id;
    // The button hears only from an hour that is in view, so it may be out of date.
    if (ClockTimeItem::ObstacleAt(hour, roadId) || !HasRoomOnRoad()) return RefreshBtn(false);

    TrainsManager& trains = TrainsManager::Instance();
    TrainRecordData& train = OwnedTrain(trainId);
    train.curRoadId = roadId;
    // Looked up before roadClock changes, or the train would count its own platform as taken at
    // the new hour.
    train.platformIndex = FreePlatformAt(hour).value_or(train.platformIndex);
    // Both calls need the old roadClock: the first expects the train still among those of its old
    // hour, the second expects it not yet among those of the new one. A clock of -1 makes the
    // first return at once.
    trains.CalculateSeatPercentInClock(train.roadClock, true, true, false);
    trains.CalculateSeatPercentInClock(hour, true, false, false);
    train.roadClock = hour;
    train.isOnTimeTable = true;
    trains.RefreshAllClockSeatPercent();
    MoveToRoadList(trainId, roads->NowIndex());

    // Calls the base class directly, which leaves out the close sound of this page's own OnClose.
    UIBasePage::OnClose();
    DestinationTrainController::Instance().LoadData();
    RecordManager::Save();
}

}  // namespace Railway
