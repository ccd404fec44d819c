/*
 * Runs the dials over queues and passengers and the sign over a building district. A dial asks its
 * subclass for Progress in each update while it is shown: a share fills the ring, and none hides
 * the dial and lets its subject go. The sign works from the clock instead, comparing the time now
 * with the recorded end of the build, and switches itself off once that has passed.
 */
#include "world/indicators/CountDownItems.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Messenger.h"
#include "theme/PageKit.h"
#include "world/districts/DistrictController.h"

namespace Railway {

void CountDownItem::OnCreate() {
    speedUpBtn->onClick.Add(*this, &CountDownItem::OnSpeedUpClick);
    Messenger::AddListener("OnSwithQuickPass", *this, &CountDownItem::OnSwitchQuickAccess);
    // Makes the two fills agree with quickPass before any message has come.
    OnSwitchQuickAccess(false);
    SetShown(false);
}

void CountDownItem::OnSwitchQuickAccess(bool flag) {
    quickPass = flag;
    fillImageBlue->SetActive(flag);
    fillImageGreen->SetActive(!flag);
}

void CountDownItem::Begin(Vector3 position) {
    ShowAt(position);
    // This also empties both fills, so a dial that is used again doesn't start with the share of
    // its last wait.
    SetShown(true);
}

void CountDownItem::SetShown(bool show) {
    isShown = show;
    bg->SetAlpha(show ? 1 : 0);
    fillImageGreen->SetFillAmount(0);
    fillImageBlue->SetFillAmount(0);
    // An invisible dial must not take the taps that are meant for the district under it.
    Object().Get<Canvas>()->SetEnabled(show);
}

void CountDownItem::OnUpdate() {
    if (!isShown) return;
    if (const std::optional<float> progress = Progress())
        return (quickPass ? fillImageBlue : fillImageGreen)->SetFillAmount(*progress);
    // The object stays active here, and its holder can see from the empty handle that the wait is
    // over.
    SetShown(false);
    LetGo();
}

void CountDownItem::OnSpeedUpClick() {
    // SpeedUp uses its handle unchecked, and a share from Progress proves that the subject is
    // still there.
    if (!Progress()) return;
    PlaySound(&AudioConfig::ProgressSpeedUp);
    Tween::Punch(bg->Object(), 0.35f);
    SpeedUp();
}

void QueueCountDownItem::Init(FacilityController& facility) {
    facilityController = facility;
    Begin(facility.WorldUIPosition().Position());
}

FacilityController* QueueCountDownItem::GetFacilityController() const {
    return facilityController.Get();
}

void QueueCountDownItem::SetFacilityController(FacilityController* facility) {
    facilityController = facility;
}

std::optional<float> QueueCountDownItem::Progress() const {
    const FacilityController* facility = facilityController.Get();
    // The test of the duration also guards the division below. With 3 of 12 seconds gone the share
    // is 0.25.
    if (!facility || facility->QueueTimeDuration() <= 0 || facility->GetDistrictController().IsBuilding() ||
        !facility->Object().IsActive())
        return {};
    return facility->QueueTimeElapsed() / facility->QueueTimeDuration();
}

void QueueCountDownItem::SpeedUp() {
    facilityController->QueueTimeSpeedUp(0);
}

void BuildingCountDownItem::Init(FacilityController& facility) {
    facilityController = facility;
    // The address is kept and not a copy, so Refresh sees a changed completion time. The record
    // must outlive its use here.
    districtRecordData = &facility.GetDistrictController().GetDistrictRecordData();
    // Showing comes first because Refresh may switch the sign off again, when the build is already
    // complete.
    ShowAt(facility.WorldUIPosition().Position());
    Refresh();
}

void BuildingCountDownItem::OnCreate() {
    // The units of the time left are words of the language.
    Localization::OnLanguageChanged().Add(*this, [this] {
        if (facilityController && Object().IsActive()) Refresh();
    });
}

void BuildingCountDownItem::OnUpdate() {
    constexpr float kSecondsBetweenRefreshes = 0.3f;
    if (facilityController && (lastCheckTime += Time::Delta()) > kSecondsBetweenRefreshes) Refresh();
}

void BuildingCountDownItem::Refresh() {
    // A refresh after a change of language restarts the interval too.
    lastCheckTime = 0;
    if (DateTime::UtcNow() > districtRecordData->BuildCompleteTime) return SetActive(false);

    const double left =
        std::chrono::duration<double>(districtRecordData->BuildCompleteTime - DateTime::UtcNow()).count();
    const int whole = facilityController->TbFacilityData().AtLevel(facilityController->Level()).UpCostTime;
    countDownText->SetText(UIManager::GetCDStringRemoveZero(ToInt(left)));
    // With 60 seconds in whole and 15 left the bar stands at 0.75. A build time of 0 gives a full
    // bar.
    fillImage->SetFillAmount(whole > 0 ? static_cast<float>((whole - left) / whole) : 1);
}

}  // namespace Railway
