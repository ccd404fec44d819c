#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class FacilityPreviewContent;

using SelectedDelegate = std::function<void(FacilityPreviewContent& rowCellView)>;
using SelectedChangedDelegate = Signal<bool>;

/// A facility as the grid shows it. The selection lives here, so that it outlasts the recycling of cells.
class FacilityPreviewContentData : public Tracked {
public:
    bool Selected() const { return selected; }
    void SetSelected(bool value);

    int Index = 0;  ///< In the district's `FacilityIds`.
    int Level = 0;
    std::string IconName;
    bool IsLevelMax = false;
    int UpCostCash = 0;
    bool IsBuilding = false, IsLowPower = false, IsLowLevel = false;
    bool IsPreDistrictUnlocked = false;
    SelectedChangedDelegate selectedChanged;

private:
    bool selected = false;
};

/// One cell of the facility grid. A tap selects it and broadcasts its position.
class FacilityPreviewContent : public Component {
public:
    static constexpr auto kClickEvent = "OnFacilityContentClick";

    View BuildLayout();
    void SetData(FacilityPreviewContentData& item, SelectedDelegate contentSelected);
    int DataIndex() const { return dataIndex; }
    /// For a facility that has just gone up a level.
    void Celebrate();

private:
    void OnCreate() override;
    void RefreshState(int newLevel, bool isMax);
    void OnSelect(bool isSelected);
    void OnSelected();

    Handle<Image> facilityIcon, cellBgImage, textBgImage;
    Handle<Label> levelText;
    Handle<SceneObject> upgradeArrow, buildPlus, crown, selection;
    Handle<Button> selectBtn;

    Handle<FacilityPreviewContentData> data;
    SelectedDelegate selected;
    int dataIndex = 0;
    int level = 0;
    bool isLevelMax = false;
};

}  // namespace Railway
