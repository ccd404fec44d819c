#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "theme/PageFwd.h"

namespace Railway {

class SeasonPassRewardButton;

/// One level of the season: its number on the line that joins the levels, between its two rewards.
class SeasonPassRewardCellItem : public ListCell {
public:
    View BuildLayout();
    void SetData(int index);
    void RefreshCellView() override { SetData(DataIndex()); }

private:
    Handle<Label> levelText;
    Handle<Image> topLine, bottomLine, levelDisc;
    Handle<SeasonPassRewardButton> paidButton, freeButton;
    Handle<SceneObject> superAnim;
};

/// Fills the list on its own object with a row for each level of the season.
class SeasonPassScrollerController : public Component, public ListSource {
public:
    /// Ends with the level that has been reached in the middle of the view.
    void LoadData();
    void RefreshActiveCellViews() { Scroller().RefreshActiveCells(); }
    void CenterOn(int index, float seconds);
    int LastVisibleIndex() const;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return cellHeight; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

    /// Of all rows, the reward that was tapped last. Only that one may show its bubble.
    Handle<SeasonPassRewardButton> lastClickedButton;

private:
    void OnCreate() override;
    ListView& Scroller() const;

    TemplateRef rowTemplate{"SeasonPassRewardCellItem"};
    float cellHeight = 100;
};

}  // namespace Railway
