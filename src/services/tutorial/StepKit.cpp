/*
 * Turns each word of the tutorial's vocabulary into a view that carries one step component. `Step`
 * names the view after the component's type and passes on a function that fills in its fields. The
 * camera words build on `Camera`, and `Locking` lays a second set-up over the same kind of step.
 * Controls on pages are handed to `UIGuideTargets`, and the step keeps only the index it gets
 * back.
 */
#include "services/tutorial/StepKit.h"

#include "services/tutorial/guide/UIGuideTargets.h"
#include "services/tutorial/steps/NoviceStepCamera.h"
#include "services/tutorial/steps/PageSteps.h"
#include "services/tutorial/steps/WorldSteps.h"

namespace Railway::Steps {
namespace {

template <class Kind>
View Step(std::function<void(Kind&)> setUp = {}) {
    return View(TypeName(typeid(Kind))).With<Kind>(std::move(setUp));
}

View Camera(GuideCameraType type, Shot shot, float seconds) {
    // The captures are copies because the set-up can run after this function has returned, when
    // its parameters are gone.
    return Step<NoviceStepCamera>([=](NoviceStepCamera& step) {
        step.guideCameraType = type;
        step.offset = shot.lookAt;
        step.size = shot.size;
        step.focusTime = seconds;
        step.focusEase = Easing::InOutSine;
    });
}

View Locking(bool isLocked, View camera) {
    return camera.With<NoviceStepCamera>([=](NoviceStepCamera& step) {
        // Both fields belong together: the first says that the step touches the input lock at all,
        // the second which way. Plain camera steps set neither and so leave the lock as it was.
        step.isChangeDisableInput = true;
        step.isDisableInput = isLocked;
    });
}

}  // namespace

View Say(std::vector<std::string> terms) {
    return Step<NoviceStepDialog>([=](NoviceStepDialog& step) { step.IDTs = terms; });
}

View Tap(const TemplateRef& page, std::string path, GuideTipType tip, float waitSeconds) {
    return Step<NoviceStepButton>([=](NoviceStepButton& step) {
        step.page = page;
        step.targetIndex = UIGuideTargets::Enlist(page, path);
        step.guideTipType = tip;
        step.waitDuration = waitSeconds;
    });
}

View TapIfOpen(const TemplateRef& page, std::string path, GuideTipType tip, float waitSeconds) {
    return Tap(page, std::move(path), tip, waitSeconds).With<NoviceStepButton>([](NoviceStepButton& step) {
        step.endsWithPage = true;
    });
}

View ScrollTo(const TemplateRef& page, std::string path, float position) {
    return Step<NoviceStepScroller>([=](NoviceStepScroller& step) {
        step.page = page;
        step.targetIndex = UIGuideTargets::Enlist(page, path);
        step.scrollerTargetPosition = position;
    });
}

View TapDistrict(int districtId) {
    return Step<NoviceStepDistrict>([=](NoviceStepDistrict& step) { step.districtId = districtId; }).Size(420);
}

View TapQueueDial() {
    return Step<NoviceStepQueueCountDown>().Size(300);
}

View TapStar(int facilityId) {
    return Step<NoviceStepClickStar>([=](NoviceStepClickStar& step) { step.facilityId = facilityId; }).Size(240);
}

View CutAndLock(Shot shot) {
    return Locking(true, Camera(GuideCameraType::DirectSet, shot, 0));
}

View GlideTo(Shot shot, float seconds) {
    return Camera(GuideCameraType::Focus, shot, seconds);
}

View GlideAndUnlock(Shot shot, float seconds) {
    return Locking(false, GlideTo(shot, seconds));
}

View FollowFirstBus(float size) {
    // The shot's point becomes the step's offset, and the empty braces leave it at zero because
    // the camera follows something instead of going to a fixed place.
    return Camera(GuideCameraType::Follow, {{}, size}, 1.5f);
}

View FollowFirstPassenger() {
    // This does not go through `Camera`, so type, size and time keep the step's own defaults.
    return Step<NoviceStepCamera>(
        [](NoviceStepCamera& step) { step.guideFollowType = GuideFollowType::FirstPassenger; });
}

View WatchBoarding() {
    return Step<NoviceStepBoarding>();
}

View RunClock(bool runs) {
    return Step<NoviceStepSetFlag>([=](NoviceStepSetFlag& step) {
        step.SetGameTime = true;
        // The field says paused while the parameter says running, so `RunClock(false)` stores
        // true. The entrance fields are left alone, as `OpenEntrances` leaves the clock's, so
        // neither word undoes the other.
        step.GameTimePause = !runs;
    });
}

View OpenEntrances(bool areOpen) {
    return Step<NoviceStepSetFlag>([=](NoviceStepSetFlag& step) {
        step.SetEntranceCanSpawn = true;
        step.EntranceCanSpawn = areOpen;
    });
}

View BringPassengers(int facilityId, int count) {
    return Step<NoviceStepSpawnPassenger>([=](NoviceStepSpawnPassenger& step) {
        step.facilityId = facilityId;
        step.count = count;
    });
}

View LeaveStar(int facilityId) {
    return Step<NoviceStepSpawnStars>([=](NoviceStepSpawnStars& step) { step.facilityId = facilityId; });
}

View AtSpeed(float timescale, View step) {
    // Looking the step up by its base class makes this work for every kind of step. The view
    // passed in must therefore carry one.
    return step.Then([=](SceneObject& object) { object.Get<NoviceStepBase>()->timescale = timescale; });
}

}  // namespace Railway::Steps
