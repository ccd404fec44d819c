#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Cfg::railway {
struct TrainRoadData;
}

namespace Railway {

/// A road's title: its name and category on its landscape.
class TrainRoadDestinationContent : public ListCell {
public:
    View BuildLayout();
    /// Blank without a road.
    void SetData(const Cfg::railway::TrainRoadData* road);

private:
    Handle<SceneObject> caption;
    Handle<Label> roadText;
    Handle<Image> roadImg, bgImg;
};

/// The strip of titles: one for each unlocked road, and a blank one after the last.
class TrainRoadDestinationController : public Singleton<TrainRoadDestinationController>, public ListSource {
public:
    View BuildLayout();
    void Reload() { hScroller->ReloadData(); }

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return horizontalScrollerCellsWidth; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

private:
    void OnCreate() override;

    Handle<ListView> hScroller;
    TemplateRef cardTemplate{"TrainRoadDestinationContent"};
    int horizontalScrollerCellsWidth = 215;
};

}  // namespace Railway
