#pragma once

#include "services/tutorial/guide/GuideTipType.h"
#include "theme/View.h"

// The words in which the tutorial's phases are written. Each makes one step.
namespace Railway::Steps {

/// A point of the ground in the middle of the screen, and half the height that is in view.
struct Shot {
    Vector3 lookAt;
    float size;
};

View Say(std::vector<std::string> terms);
/// `path` names the control, as `UIGuideTargets` says.
View Tap(const TemplateRef& page, std::string path, GuideTipType tip, float waitSeconds = 0.6f);
/// For a page that may have closed by itself.
View TapIfOpen(const TemplateRef& page, std::string path, GuideTipType tip, float waitSeconds = 0);
/// `position` goes from 0 at the list's start to 1 at its end.
View ScrollTo(const TemplateRef& page, std::string path, float position);
/// A district that is built must be in the middle of the screen.
View TapDistrict(int districtId);
View TapQueueDial();
View TapStar(int facilityId);

/// Also keeps the player from dragging the camera, until `GlideAndUnlock`.
View CutAndLock(Shot shot);
View GlideTo(Shot shot, float seconds = 1.2f);
View GlideAndUnlock(Shot shot, float seconds);
View FollowFirstBus(float size);
View FollowFirstPassenger();
View WatchBoarding();

View RunClock(bool runs);
View OpenEntrances(bool areOpen);
View BringPassengers(int facilityId, int count);
View LeaveStar(int facilityId);

/// The step with the game running so many times as fast.
View AtSpeed(float timescale, View step);

}  // namespace Railway::Steps
