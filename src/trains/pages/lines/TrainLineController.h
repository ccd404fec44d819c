/*
 * Declares the source that hands the list its row count, height and cells, together with the way
 * rows reach the shared marker pool.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The list of roads, with the pool of the train markers that its rows borrow.
class TrainLineController : public Singleton<TrainLineController>, public ListSource {
public:
    View BuildLayout();
    void LoadData(int totalCount);
    // Redraws the rows in place, without a new count.
    void RefreshRows() { levelScroller->RefreshActiveCells(); }
    // Usable only after OnCreate, which makes the pool.
    Pool& TrainPool() const { return *trainPool; }

    int GetNumberOfCells() override { return numberOfCells; }
    float GetCellViewSize(int) override { return cellHeight; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override;
    void OnCashUpdate(int cash);

    Handle<ListView> levelScroller;
    TemplateRef rowTemplate{"TrainLineContent"}, trainObject{"TrainLineNode"};
    Pool* trainPool = nullptr;
    // Replaced in OnCreate by the height measured from the row template.
    float cellHeight = 100;
    int numberOfCells = 0;
};

}  // namespace Railway
