#pragma once

#include <optional>

#include "data/record/RecordParts.h"
#include "world/indicators/WorldItem.h"

namespace Railway {

class FacilityController;
class PassengerController;

/// A dial that fills during a wait, which a tap shortens. Between waits it is invisible but stays active, and so out of
/// the pool: whoever took it keeps it for the next one.
class CountDownItem : public WorldItem {
public:
    View BuildLayout();

    void OnSpeedUpClick();
    /// The dial fills in blue during a quick pass, and otherwise in green.
    void OnSwitchQuickAccess(bool flag);

protected:
    void Begin(Vector3 position);

private:
    /// The share of the wait that has passed. None when the subject no longer waits, or there is no subject.
    virtual std::optional<float> Progress() const = 0;
    virtual void SpeedUp() = 0;
    virtual void LetGo() = 0;

    void OnCreate() override;
    void OnUpdate() override;
    void SetShown(bool show);

    Handle<Button> speedUpBtn;
    Handle<Image> bg, fillImageGreen, fillImageBlue;
    bool quickPass = false;
    bool isShown = false;
};

/// Over a facility that is serving the head of its queue.
class QueueCountDownItem : public CountDownItem {
public:
    void Init(FacilityController& facility);
    /// Null between waits.
    FacilityController* GetFacilityController() const;
    void SetFacilityController(FacilityController* facility);

private:
    std::optional<float> Progress() const override;
    void SpeedUp() override;
    void LetGo() override { facilityController = nullptr; }

    Handle<FacilityController> facilityController;
};

/// Over a passenger who is using a facility.
class InteractionCountDownItem : public CountDownItem {
public:
    void Init(PassengerController& passenger);

private:
    std::optional<float> Progress() const override;
    void SpeedUp() override;
    void LetGo() override { passengerController = nullptr; }

    Handle<PassengerController> passengerController;
};

/// The time that a district's build has left, over its main building.
class BuildingCountDownItem : public WorldItem {
public:
    View BuildLayout();
    void Init(FacilityController& facility);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();

    Handle<Label> countDownText;
    Handle<Image> fillImage;
    Handle<FacilityController> facilityController;
    const DistrictRecordData* districtRecordData = nullptr;
    float lastCheckTime = 0;  // Seconds since the last refresh.
};

}  // namespace Railway
