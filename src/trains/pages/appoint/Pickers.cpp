/*
 * Runs the two wheels of the appointment page, one for hours and one for roads. A tap or a snap
 * ends in SnapCallback, which stores the index and calls OnChosen; the wheels then tell the page
 * by Messenger broadcasts. The hour wheel also redraws its cells, and the cell of the chosen hour
 * reports whether an appointment is possible.
 */
#include "trains/pages/appoint/Pickers.h"

#include "framework/core/Messenger.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {

void SnappingList::OnCreate() {
    Scroller->SetSource(*this);
    Scroller->SetCentersCells();
    Scroller->snapping = true;
    Scroller->snapJump = {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.2f};
    Scroller->onSnapped.Add(*this, &SnappingList::SnapCallback);
}

void SnappingList::Reload(int count) {
    numberOfCells = count;
    // OnChosen is not called here, so whoever reloads a wheel must bring its own display up to
    // date.
    nowIndex = 0;
    Scroller->ReloadData();
}

void SnappingList::TurnTo(int dataIndex) {
    Scroller->JumpToDataIndex(dataIndex, Scroller->snapJump);
    // Makes the choice count at once instead of when the turn has ended.
    SnapCallback(dataIndex);
}

void SnappingList::SnapCallback(int dataIndex) {
    nowIndex = dataIndex;
    OnChosen();
}

ListCell& SnappingList::GetCellView(ListView& list, int dataIndex) {
    ListCell& cell = list.ObtainCell<ListCell>(cellTemplate);
    cell.Object().SetName(fmt::format("Cell {} to {}", dataIndex, dataIndex - 1));
    cell.RefreshCellView();
    return cell;
}

void SnappingItem::OnCreate() {
    button->onClick.Add(*this, [this] { Object().GetInParents<SnappingList>()->TurnTo(DataIndex()); });
}

void ClockTimeController::LoadData() {
    Reload(kHoursInDay);
}

void ClockTimeController::OnChosen() {
    RefreshActiveCells();
    Messenger::Broadcast("OnAppointSeatRefresh", NowIndex());
}

const char* ClockTimeItem::ObstacleAt(int hour, int roadId) {
    // Checked first, so an hour that is both taken on this road and full shows "trainIcon1".
    if (std::ranges::count(TrainsManager::Instance().GetScheduledTrainByRoadId(roadId), hour) > 0) return "trainIcon1";
    if (TrainsManager::GetScheduledTrainCountByClock(hour) >= RecordManager::Data().CurrentStations())
        return "NowayIcon";
    return nullptr;
}

void ClockTimeItem::RefreshCellView() {
    const ClockTimeController& hours = *Handle(Object().GetInParents<ClockTimeController>());
    const char* obstacle = ObstacleAt(DataIndex(), hours.roadId);
    timeText->SetText(DepartureText(DataIndex()));
    timeText->SetColor(obstacle ? Color{0.5f, 0.5f, 0.5f} : kWhite);
    limitImage->SetActive(obstacle);
    if (obstacle) ShowSprite(*limitImage, obstacle);
    // Just the chosen hour speaks for the button. While its cell is out of view, a refresh sends
    // nothing.
    if (DataIndex() == hours.NowIndex()) Messenger::Broadcast("OnAppointBtnRefresh", !obstacle);
}

void DestinationController::LoadData() {
    // Rows are places in the order of RoadAt, so NowIndex() must go through RoadAt to give a
    // road's Id.
    Reload(RecordManager::Data().CurrentRoads);
}

void DestinationController::OnChosen() {
    Messenger::Broadcast("OnAppointRefresh");
}

void DestinationItem::RefreshCellView() {
    const TrainRoadData& road = RoadAt(DataIndex());
    ShowSprite(*PerkIcon, road.PreviewIcon);
    ShowTerm(*nameText, road.IdtName);
    ticketPriceText->SetText(std::to_string(road.TicketPrice));
}

}  // namespace Railway
