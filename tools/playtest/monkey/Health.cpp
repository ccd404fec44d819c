/*
 * Checks that the game can still be played and that its record needs no mending, and throws a
 * CommandError if not. RequirePlayable runs its probes one after another, and Require repeats each
 * from the main screen until it holds or the tries run out. RequireSoundRecord runs the repair and
 * takes whatever it had to mend as a fault. The probes act on the live game: time passes, the
 * camera moves and pages close.
 */
#include "tools/playtest/monkey/Health.h"

#include "data/record/RecordManager.h"
#include "data/record/RecordRepair.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "services/tutorial/NoviceManager.h"
#include "tools/playtest/Gestures.h"
#include "tools/playtest/WayBack.h"
#include "ui/main/district/DistrictPage.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

bool DoesTimeRun(Player& player) {
    const auto minute = [] { return RecordManager::Data().GameMinute; };
    // `before` is read once, when the lambda is made, and the wait ends as soon as the minute
    // differs from it. A scale other than 1 fails without waiting.
    return Time::Scale() == 1 && player.WaitUntil(2, [&, before = minute()] { return minute() != before; });
}

bool IsWorldDrawn(Player&) {
    return Camera::Main()->cullingMask != 0;
}

void LookAt(Player& player, const DistrictController& district) {
    constexpr float kSize = 12;
    CameraController::Instance().DirectSet(district.Object().Position(), kSize);
    player.Wait(0.1);
}

const DistrictController& TicketCenter() {
    return DistrictsManager::District(
        TableManager::TbDistricts().GetDataByType(Cfg::railway::DistrictType::TicketCenter)->Id);
}

bool DoesCameraPan(Player& player) {
    LookAt(player, TicketCenter());
    const OrthoCamera& camera = CameraController::Instance().GetOrthoCamera();
    const Vector3 before = camera.FinalOffset();
    // On a 720x1280 screen the finger goes from (360, 640) to (432, 768).
    Drag(player, ScreenSize() * 0.5f, ScreenSize() * 0.6f, 0.2);
    return glm::distance(camera.FinalOffset(), before) > 0.5f;
}

bool DoesDistrictOpen(Player& player) {
    LookAt(player, TicketCenter());
    // LookAt has just centred the camera on the district, so it lies under the middle of the
    // screen.
    Tap(player, ScreenSize() * 0.5f);
    return player.WaitUntil(1, DistrictPage::IsAnyShowing);
}

/// A star may be in the finger's way, or an offer come up just then, so one failure says little.
void Require(Player& player, bool (*holds)(Player&), const char* complaint) {
    constexpr int kTries = 8;
    for (int tries = 0; tries < kTries; ++tries) {
        ReturnToMainScreen(player);
        if (holds(player)) return;
        player.Wait(0.5);
    }
    throw CommandError(fmt::format("back at the main screen, {}", complaint));
}

}  // namespace

void RequireSoundRecord() {
    // A copy, so that neither SetComplete nor the repair touches the record in play.
    RecordData mended = RecordManager::Data();
    // Nothing is saved during the opening tutorial: what counts is the record at its end.
    if (NoviceManager::IsNovice()) mended.SetComplete(NoviceManager::kStartPhase, true);
    if (const std::vector<std::string> faults = RepairRecord(mended); !faults.empty())
        throw CommandError(fmt::format("the record has an impossible {}", fmt::join(faults, ", ")));
}

void RequirePlayable(Player& player) {
    Require(player, DoesTimeRun, "the clock stands still");
    Require(player, IsWorldDrawn, "the station is not drawn");
    Require(player, DoesCameraPan, "the camera does not pan");
    Require(player, DoesDistrictOpen, "a tap on a district opens nothing");
    // DoesDistrictOpen succeeds by leaving a page open, which has to be closed again before play
    // goes on.
    ReturnToMainScreen(player);
}

}  // namespace Playtest
