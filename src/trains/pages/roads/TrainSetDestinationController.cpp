/*
 * Keeps the working copy of which trains run on which road, and pages through the roads one at a
 * time. LoadData fills the copy from the record or writes it back, while PutOnRoad and TakeOffRoad
 * change just the copy, on the road at nowIndex. Arrows and swipes meet in TurnPage, which checks
 * the range before JumpToCell moves both strips. A load has to come first, since it sizes
 * _onRoadsTrains and MaxDataElements.
 */
#include "trains/pages/roads/TrainSetDestinationController.h"

#include "engine/animation/Animator.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainSetDestinationCellView.h"

namespace Railway {

void TrainSetDestinationController::OnCreate() {
    cellHeight = levelScroller->MeasureCell(roadPageTemplate);
    levelScroller->SetSource(*this);
    leftBtn->onClick.Add(*this, &TrainSetDestinationController::OnLeftClick);
    leftBtn2->onClick.Add(*this, &TrainSetDestinationController::OnLeftClick);
    rightBtn->onClick.Add(*this, &TrainSetDestinationController::OnRightClick);
    rightBtn2->onClick.Add(*this, &TrainSetDestinationController::OnRightClick);
}

void TrainSetDestinationController::LoadData(TopScrollerOp op) {
    if (op == TopScrollerOp::Confirm) {
        WriteToRecord();
    } else {
        CopyFromRecord();
        if (op == TopScrollerOp::FirstOpen) AddUnlistedTrains();
    }
    MaxDataElements = std::ssize(_onRoadsTrains);
    // Sorts the road in view only. The at() throws if nowIndex lies past the last road, so the
    // index has to be valid before a load.
    SortForRoad(_onRoadsTrains.at(nowIndex));
    levelScroller->ReloadData();
    RefreshSwitchBtn();
}

void TrainSetDestinationController::CopyFromRecord() {
    const int roads = RecordManager::Data().CurrentRoads;
    std::vector<std::vector<int>>& saved = RecordManager::Data().onRoadsTrainsRecordData;
    // Grows the record's own vector, so that the copy below cannot run past its end: with 3 saved
    // lists and 4 roads, a fourth, empty list is added.
    if (std::ssize(saved) < roads) saved.resize(roads);
    _onRoadsTrains.assign(saved.begin(), saved.begin() + roads);
}

void TrainSetDestinationController::AddUnlistedTrains() {
    for (int i = 0; i < std::ssize(_onRoadsTrains); ++i) {
        // Empties the list and rebuilds it without duplicates, saved ids first, then the trains
        // whose record names this road. Saved 4 and 7, with 7 and 9 recorded here, give 4, 7, 9.
        std::vector<int> candidates = std::exchange(_onRoadsTrains[i], {});
        for (const auto& [id, train] : RecordManager::Data().trainRecordData)
            if (train.curRoadId == RoadAt(i).Id) candidates.push_back(id);
        for (const int id : candidates)
            if (std::ranges::count(_onRoadsTrains[i], id) == 0) _onRoadsTrains[i].push_back(id);
    }
}

void TrainSetDestinationController::WriteToRecord() {
    RecordManager::Data().onRoadsTrainsRecordData = _onRoadsTrains;
    for (int i = 0; i < std::ssize(_onRoadsTrains); ++i)
        for (const int id : _onRoadsTrains[i])
            if (TrainRecordData& train = OwnedTrain(id); train.curRoadId != RoadAt(i).Id) {
                // Reached only by a train that changes roads. It loses its place on the timetable,
                // while one that stays on its road keeps it.
                train.curRoadId = RoadAt(i).Id;
                train.isOnTimeTable = false;
            }
}

bool TrainSetDestinationController::PutOnRoad(int trainId) {
    std::vector<int>& trains = _onRoadsTrains.at(nowIndex);
    if (std::ssize(trains) >= kSlotsPerRoad) return false;
    trains.push_back(trainId);
    SortForRoad(trains);
    levelScroller->RefreshActiveCells();
    // The refresh above has already put the new train in a slot, where PointOut can find it. The
    // list may have no live cell for this road, hence the test.
    if (auto* page = static_cast<TrainSetDestinationCellView*>(levelScroller->CellAt(nowIndex)))
        page->PointOut(trainId);
    return true;
}

bool TrainSetDestinationController::TakeOffRoad(int trainId) {
    if (std::erase(_onRoadsTrains.at(nowIndex), trainId) == 0) return false;
    levelScroller->RefreshActiveCells();
    return true;
}

bool TrainSetDestinationController::EarnsBonus(int trainId) const {
    return TrainsManager::QualifyElite(RoadAt(nowIndex).Id, OwnedTrain(trainId).eliteRoadId);
}

int TrainSetDestinationController::CompareTrainsForRoad(int a, int b) const {
    const auto merit = [this](int id) {
        // Compared from left to right, and the larger tuple goes first. Among trains that earn the
        // bonus, one on the timetable beats a better one that is not. The id settles ties, so two
        // different trains never compare as equal.
        return std::tuple(EarnsBonus(id), OwnedTrain(id).isOnTimeTable, TrainRow(id).QualityId, id);
    };
    return a == b ? 0 : merit(a) > merit(b) ? -1 : 1;
}

void TrainSetDestinationController::SortForRoad(std::vector<int>& trainIds) const {
    std::ranges::sort(trainIds, [this](int a, int b) { return CompareTrainsForRoad(a, b) < 0; });
}

void TrainSetDestinationController::JumpToCell(int cellIndex) {
    levelScroller->JumpToDataIndex(cellIndex, {0, 0, snapTweenType, snapTweenTime});
    roadScroller->JumpToDataIndex(cellIndex, {0.5f, 0.5f, snapTweenType, snapTweenTime});
    // Has to change before the refresh and OnRoadChanged, because refreshed pages and the ranking
    // of trains both go by nowIndex.
    nowIndex = cellIndex;
    levelScroller->RefreshActiveCells();
    TrainAvailableHorzontalController::Instance().OnRoadChanged();
    RefreshSwitchBtn();
}

void TrainSetDestinationController::OnLeftClick() {
    PlayClickSound();
    TurnPage(-1);
}

void TrainSetDestinationController::OnRightClick() {
    PlayClickSound();
    TurnPage(1);
}

void TrainSetDestinationController::OnBeginDrag(const PointerEvent& event) {
    // A drag that begins while the strip is still turning leaves _isDragging unset, and OnEndDrag
    // then ignores its end.
    if (levelScroller->IsTweening()) return;
    _isDragging = true;
    _dragStartPosition = event.position;
}

void TrainSetDestinationController::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(_isDragging, false)) return;
    const float moved = event.position.x - _dragStartPosition.x;
    // Only the direction counts, not the distance. From x 300 to 220 is -80, so 1 - 0 turns to the
    // next road; a move to the right gives -1. Without sideways movement the step is 0, which
    // snaps to the same road again.
    TurnPage((moved < 0) - (moved > 0));
}

void TrainSetDestinationController::TurnPage(int step) {
    if (const int target = nowIndex + step; target >= 0 && target < MaxDataElements) JumpToCell(target);
}

void TrainSetDestinationController::RefreshSwitchBtn() {
    const auto show = [](Button& button, Image& image, Animator& arrow, const char* state, bool isShown) {
        button.SetActive(isShown);
        image.SetEnabled(isShown);
        if (isShown) arrow.Play(state);
    };
    // With 3 roads, index 0 shows just the right arrow, index 1 both and index 2 just the left
    // one.
    show(*leftBtn, *leftBtnImage, *animLeftBtn2, "arrowLeft", nowIndex > 0);
    show(*rightBtn, *rightBtnImage, *animRightBtn2, "arrowRight", nowIndex + 1 < MaxDataElements);
}

ListCell& TrainSetDestinationController::GetCellView(ListView& list, int dataIndex) {
    auto& page = list.ObtainCell<TrainSetDestinationCellView>(roadPageTemplate);
    page.Object().SetName(fmt::format("Cell {} to {}", dataIndex, dataIndex - 1));
    page.SetData(dataIndex);
    return page;
}

}  // namespace Railway
