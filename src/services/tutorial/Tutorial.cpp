// What the tutorial says and shows, step by step.

#include "services/tutorial/Tutorial.h"

#include "data/config/UIConfig.h"
#include "engine/ui/Canvas.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/NovicePhase.h"
#include "services/tutorial/StepKit.h"
#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/GuideManager.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"
#include "theme/Containers.h"

namespace Railway {
namespace {

using namespace Steps;
using enum GuideTipType;
using Lesson = std::vector<View>;

// These three are districts, for `TapDistrict`; the two below are facilities, for stars and
// passengers. All are plain ints, so the compiler does not notice a mix-up.
constexpr int kTicketOffice = 7001, kPowerRoom = 3001, kSupermarket = 5001;
constexpr int kTicketMachine = 70002, kHall = 90001;

// The last number is half the visible height: 32 shows 64 units of ground from top to bottom,
// while 10 at the machine shows 20.
const Shot kWholeStation{{41, 0, 14}, 32};
const Shot kHome{{43, 0, 18}, 22};
const Shot kAtMachine{{46, 0, 14}, 10};
const Shot kAtGenerator{{21.5f, 0, 12.5f}, 12};
const Shot kAtSupermarket{{54, 0, 34.5f}, 17};
const Shot kAtHall{{32, 0, 41}, 18};
const Shot kAtPlatform{{16, 0, 61}, 23};

const UIConfig& Pages() {
    return UIConfig::Instance();
}

// The clock stands at five to nine until the new train has its slot at nine.
Lesson FirstPassenger() {
    // Two things begun here outlast the lesson: the clock stands until `FirstTrain` starts it, and
    // the camera stays locked until `FirstTask` frees it. The lines at speed 0 hold the game still
    // while the dialog talks, and the queue dial is tapped at half speed.
    return {
        RunClock(false),
        CutAndLock(kWholeStation),
        Say({"Guide_Welcome_1", "Guide_Welcome_2"}),
        OpenEntrances(true),
        FollowFirstBus(13),
        // Only the bus's passengers come in for now, so that the queue stays short.
        OpenEntrances(false),
        AtSpeed(0, Say({"Guide_Passenger"})),
        FollowFirstPassenger(),
        AtSpeed(0, Say({"Guide_Queue"})),
        AtSpeed(0.5f, TapQueueDial()),
    };
}

/// Raises the facility that follows the main building in a district's grid.
Lesson Upgrade(int districtId) {
    // `TapDistrict` needs the district in the middle of the screen, so the lesson before this one
    // must end with the camera there, as `BetterMachine` and `MorePower` do. The control paths are
    // plain strings, and a renamed control is not caught when compiling.
    return {
        TapDistrict(districtId),
        Tap(Pages().FacilityRefitPage, "selectBtn@1", CircleLeft),
        Tap(Pages().FacilityRefitPage, "upgradeBtn", Rect),
        Tap(Pages().FacilityRefitPage, "closeBtn", CircleRight, 1.6f),
    };
}

Lesson BetterMachine() {
    return {GlideTo(kAtMachine), Say({"Guide_Upgrade_1", "Guide_Upgrade_2"})};
}

Lesson MorePower() {
    // The entrances have been shut since the first bus, and here passengers start to come in
    // again.
    return {OpenEntrances(true), Say({"Guide_Power_1", "Guide_Power_2"}), GlideTo(kAtGenerator, 1.5f)};
}

Lesson Supermarket() {
    // The second tap on the build page uses `TapIfOpen`, because the page may have closed by
    // itself by the time the dialog is over. The last glide keeps the same point and narrows the
    // view from 17 to 14.
    return {
        Say({"Guide_Build_1"}),
        GlideTo(kAtSupermarket, 1.8f),
        Say({"Guide_Build_2"}),
        TapDistrict(kSupermarket),
        Tap(Pages().DistrictBuildPage, "upgradeBtn", Rect, 1.5f),
        Say({"Guide_SpeedUp"}),
        TapIfOpen(Pages().DistrictBuildPage, "btnDiamond", Rect),
        BringPassengers(kHall, 8),
        GlideTo({kAtSupermarket.lookAt, 14}, 2.5f),
    };
}

Lesson FirstChest() {
    // The taps follow the pages as they lead to one another: shop, free chest, confirmation,
    // opened box, and back to the shop to close it. A step added between them must leave the next
    // tap's page open.
    return {
        Say({"Guide_Chest_1", "Guide_Chest_2"}),
        Tap(Pages().MainPage, "shopBtn", CircleRightBottom, 0.2f),
        Tap(Pages().ShopPage, "Normal/FreeButton", CircleLeft),
        Tap(Pages().ShopFreeBoxAffirmPop, "btnFree", Rect),
        Tap(Pages().ShopOpenBoxPage, "btnOkAgain", Rect, 6.5f),
        Tap(Pages().ShopPage, "closeBtn", CircleRight),
    };
}

Lesson Timetable() {
    // The clock has stood still since `FirstPassenger`, so the slot filled here is still ahead
    // when `FirstTrain` lets time run. The path with the cell and the platform picks that one
    // slot, so it has to change along with the clock's starting time.
    return {
        Say({"Guide_Road"}),
        Tap(Pages().MainInfoBarPage, "trainTimeTableBtn", CircleLeft, 0.2f),
        Tap(Pages().TrainSetDestinationPage, "selectCarButton", CircleLeft, 1),
        Tap(Pages().TrainSetDestinationPage, "confirmBtn", Rect, 1),
        // The swipe comes before the planning, while no slot offers itself to a tap.
        Say({"Guide_Timetable", "Guide_Swipe"}),
        ScrollTo(Pages().TrainTimeTablePage, "levelScroller", 0.3f),
        Tap(Pages().TrainTimeTablePage, "modifyBtn", Rect, 0.2f),
        Tap(Pages().TrainTimeTablePage, "selectButton", CircleLeft),
        Tap(Pages().TrainTimeTablePage, "Cell 45 to 49/Platform1/addBtn", CircleLeft, 0.3f),
        Tap(Pages().TrainTimeTablePage, "confirmBtn", Rect),
        // Behind the page, so that nobody sees them appear.
        BringPassengers(kHall, 24),
        Tap(Pages().TrainTimeTablePage, "closeBtn", CircleRight, 1),
    };
}

Lesson FirstTrain() {
    // The clock starts only after the talk at the hall, so the train's time does not come while
    // the player is still reading. The passengers brought in behind the timetable page belong to
    // this scene.
    return {
        GlideTo(kAtHall),           Say({"Guide_Boarding"}),         RunClock(true),
        GlideTo(kAtPlatform, 2.5f), AtSpeed(1.25f, WatchBoarding()),
    };
}

Lesson FirstTask() {
    // The tap on `task0/reclaimBtn` claims a reward, so the lessons before must have finished that
    // task. `GlideAndUnlock` gives the camera back before the farewell; a lesson added after this
    // one would run with the player free to drag it.
    return {
        Say({"Guide_Task_1"}),
        GlideTo(kWholeStation, 2.5f),
        Say({"Guide_Task_2"}),
        Tap(Pages().MainPage, "taskBtn", CircleLeftBottom, 0.2f),
        Tap(Pages().TaskPage, "task0/reclaimBtn", CircleRight),
        Tap(Pages().TaskPage, "closeBtn", CircleRight, 2.2f),
        GlideAndUnlock(kHome, 2),
        Say({"Guide_Farewell_1", "Guide_Farewell_2"}),
    };
}

Lesson SecondLine() {
    // Both taps are `TapIfOpen`, so the phase still reaches its last line if the page closes
    // early.
    return {
        Say({"Guide_Line_1"}),
        TapIfOpen(Pages().TrainLinePage, "unlockBtn", Rect),
        TapIfOpen(Pages().TrainLinePage, "congratsOK", Rect, 3),
        Say({"Guide_Line_2"}),
    };
}

Lesson Season() {
    // The camera arrives before the star is left, so that the player sees it. `LeaveStar` and
    // `TapStar` must name the same facility, or there would be no star to tap.
    return {
        Say({"Guide_Season_1"}),
        GlideTo(kAtMachine),
        LeaveStar(kTicketMachine),
        Say({"Guide_Season_2"}),
        TapStar(kTicketMachine),
        Say({"Guide_Season_3"}),
        Tap(Pages().MainPage, "seasonPassBtn", CircleLeft, 0.2f),
        Say({"Guide_Season_4"}),
    };
}

template <class... Lessons>
View Phase(const char* name, Lessons... lessons) {
    // The view's name becomes the phase's name, which is also the key of its flag in the record,
    // so changing it would make a finished phase start again. The word `template` is needed
    // because the expression depends on `Lessons`.
    return Theme::Holding(View(name), std::move(lessons)...).Cover().template With<NovicePhase>();
}

View Phases(NoviceManager& manager) {
    // The order of the lessons is the order of the steps, which `NoviceManager` addresses by
    // index. `FirstPassenger` has steps 0 to 9 and `BetterMachine` 10 and 11, so the first
    // `Upgrade` begins at 12. `Bind` fills the manager's handles, which `Init` and the callers of
    // `ExecutePhase` rely on.
    return View("NoviceManager")
        .Cover()
        .Add(Phase(NoviceManager::kStartPhase, FirstPassenger(), BetterMachine(), Upgrade(kTicketOffice), MorePower(),
                   Upgrade(kPowerRoom), Supermarket(), FirstChest(), Timetable(), FirstTrain(), FirstTask())
                 .Bind(manager.StartPhase))
        .Add(Phase(NoviceManager::kLinePhase, SecondLine()).Bind(manager.LinePhase))
        .Add(Phase(NoviceManager::kSeasonPhase, Season()).Bind(manager.SeasonPhase));
}

}  // namespace

// Only builds the objects. `NoviceManager::Init` starts the first phase and must come later, since
// it uses the train master, the mask and the dialog made here.
void BuildTutorial(Engine::Camera& uiCamera) {
    constexpr int kOverPages = 30'000;
    TrainMasterRenderer::Build();

    // A canvas of its own, because the pages' canvas takes no input while one of them moves.
    SceneObject& root = Scene::Create("Tutorial");
    root.SetLayer(Layer::Named("UI"));
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetScreenSpace(&uiCamera);
    canvas.SetReferenceResolution(Theme::kPageSize);
    canvas.sortingOrder = kOverPages;

    // The manager is added inside `Then` because `Phases` needs a live one to bind its handles to.
    // The phases then go into the manager's own object.
    View("NoviceManager")
        .Then([](SceneObject& object) { Phases(object.Add<NoviceManager>()).BuildInto(object); })
        .BuildUnder(root);
    Theme::Widget<GuideManager>().BuildUnder(root);
    Theme::Widget<DialogManager>().BuildUnder(root);
}

}  // namespace Railway
