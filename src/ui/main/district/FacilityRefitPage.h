#pragma once

#include "ui/main/district/DistrictPage.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

class FacilityPreviewScrollerController;
class StatRow;

/// The page of a district that is built: its stats, its facilities, and the upgrade of the one that is selected.
class FacilityRefitPage : public DistrictPage {
public:
    View BuildLayout();

    // Both take a position in the district's `FacilityIds`.
    /// Shows that facility on the page and in the world.
    void SelectFacility(int selectIndex);
    /// Marks it in the grid.
    void SelectItem(int selectIndex);

private:
    /// What an upgrade has changed is made to move; what merely comes into view is not.
    enum class Change { Shown, Earned };

    View BuildDetails();
    View BuildActions();

    void OnCreate() override;
    void PageOpenInit() override;
    void UpdateRefreshBtn() override;
    void ShowCountdown() override;
    void OnCountdownEnd() override;
    void OnRequireClick() override;
    void OnLeft() override;

    void RefreshDistrictInfo(Change change);
    void ProgressBarIncrease(Change change);
    void RefreshFacilityInfo(Change change);
    void RefreshAfterUpgrade();
    void OnUpgrade();
    void OnAccelerate();
    void HandOverToBuildPage();

    std::vector<Handle<StatRow>> districtPropertyItem, facilityPropertyItem;
    Handle<Image> ratingFill, levelFill;
    Handle<Label> ratingText;
    Handle<FacilityPreviewScrollerController> facilityPreviewScrollerController;
    Handle<Label> facilityNameText, facilityInfoText, facilityLevelText, maxLevelText;
    Handle<SceneObject> levelPane, levelMaxImage;
    Handle<Button> upgradeBtn, accelerateBtn;
    Handle<Label> upgradeDescText, upCostCashText, accelerateText, upCostTimeText;
    Handle<SceneObject> timeSliderObject, timeSlider;
    Handle<Image> timeSliderFill;
    Handle<ParticleSystem> sparks;

    int nowSelectedIndex = 0;
    int lastFocusedId = 0;
};

}  // namespace Railway
