#pragma once

#include "ui/main/district/DistrictPage.h"

namespace Engine {
class LocalizedLabel;
}

namespace Railway {

class RewardButtons;

/// The page of a district that is not built yet, or is being built: what the build takes, and then its countdown with
/// the ways to shorten it. It closes by itself when the build ends.
class DistrictBuildPage : public DistrictPage {
public:
    View BuildLayout();

private:
    View BuildRequirements();
    View BuildCountdown();

    void OnCreate() override;
    void PageOpenInit() override;
    void UpdateRefreshBtn() override;
    void ShowCountdown() override;
    void OnCountdownEnd() override { OnClose(); }
    void OnLeft() override;

    void UpdateState();
    void ShowRequirements();
    void UpdateBuildingPane();
    /// What one video or ticket takes off this build.
    int SecondsSaved() const;
    void OnUpgrade();
    void OnAccelerate();
    void OnAdClicked();
    void OnTicketClicked();
    void OnVideoReward();

    Handle<Image> districtIcon;
    Handle<LocalizedLabel> infoText;

    Handle<SceneObject> requireNode;
    Handle<Label> preDistrictRequire, preDistrictPowerRequire, preDistrictCashRequire, preDistrictTimeRequire;
    Handle<Button> upgradeBtn;

    Handle<SceneObject> paneUpgradeCd, paneBuilding;
    Handle<Label> underConstructionText, textBuildingCd;
    Handle<Image> imageProgress;
    Handle<RewardButtons> reward;
    Handle<Label> textAdLeft;
    Handle<Button> btnDiamond;
    Handle<SceneObject> priceBadge;
    Handle<Label> diamondCountText;

    bool isAdCoolingDown = false;
};

}  // namespace Railway
