/*
 * Lists the owned trains as rows of cards and remembers which one was tapped. LoadData sorts the
 * ids into data, and each row picks its share by its own data index. RefreshActiveCells redraws
 * the rows without sorting, so cards keep their places until the next LoadData.
 */
#include "trains/pages/roster/DestinationTrainController.h"

#include "trains/TrainsManager.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {
namespace {

const TemplateRef kRowTemplate{"DestinationTrainNodeCellView"};

/// The smaller comes first.
auto SortKey(int trainId) {
    const TrainRecordData& train = OwnedTrain(trainId);
    // False sorts before true and the minus signs turn numbers round, so trains that can gain a
    // star lead, then those on the timetable, then higher quality and more stars. The id makes the
    // order of equals fixed.
    return std::tuple(!train.CanGainStar(), !train.isOnTimeTable, -TrainRow(trainId).QualityId, -train.stars, trainId);
}

}  // namespace

void DestinationTrainNodeContent::OnCreate() {
    btn->onClick.Add(*this, &DestinationTrainNodeContent::OnInfo);
}

void DestinationTrainNodeContent::SetData(int id) {
    trainId = id;
    Object().SetName(fmt::format("Train{}", id));
    Init();
}

void DestinationTrainNodeContent::Init() {
    const TrainRecordData& train = OwnedTrain(trainId);
    card->Show(train, EarnsBonus(train));
    buildPlus->SetActive(train.CanGainStar());
}

void DestinationTrainNodeContent::OnInfo() {
    PlayClickSound();
    DestinationTrainController::Instance().CellViewSelected(trainId);
}

void DestinationTrainNodeCellView::RefreshCellView() {
    const std::vector<int>& trains = DestinationTrainController::Instance().Data();
    // With 3 cards to a row, row 2 starts at 6; of 8 trains it shows 6 and 7 and hides its third
    // card.
    std::size_t index = DataIndex() * rowCellViews.size();
    for (const auto& card : rowCellViews) {
        card->SetActive(index < trains.size());
        if (index < trains.size()) card->SetData(trains[index]);
        ++index;
    }
}

void DestinationTrainController::LoadData() {
    data.clear();
    for (const TrainRecordData* train : RecordManager::Data().OwnedTrains()) data.push_back(train->trainId);
    std::ranges::sort(data, {}, SortKey);
    previewScroller->ReloadData();
}

void DestinationTrainController::CellViewSelected(int trainId) {
    // Set before the page opens, since TrainInfoPage reads it in OnOpen.
    selectedTrainId = trainId;
    UIManager::Open(UIConfig::Instance().TrainInfoPage);
}

int DestinationTrainController::GetNumberOfCells() {
    // Rounds up: 7 trains give (7 + 2) / 3 = 3 rows, and none give 0.
    return (static_cast<int>(data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float DestinationTrainController::GetCellViewSize(int) {
    if (rowHeight == 0) rowHeight = previewScroller->MeasureCell(kRowTemplate);
    return rowHeight;
}

ListCell& DestinationTrainController::GetCellView(ListView& list, int) {
    auto& row = list.ObtainCell<DestinationTrainNodeCellView>(kRowTemplate);
    row.RefreshCellView();
    return row;
}

}  // namespace Railway
