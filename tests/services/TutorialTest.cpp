/*
 * Plays the tutorial in the running game by script commands, and steps in through the managers
 * where a case is hard to reach by play. NoviceManager runs one phase at a time, GuideManager
 * covers the screen except for a hole, and DialogManager types out the texts. The short tests each
 * fix one rule of these three. The long one follows all phases by pointer for many seeds and
 * screen sizes, restarting after each.
 */
#include <fmt/format.h>

#include "data/record/RecordManager.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/core/GameSettingsPrefs.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/NovicePhase.h"
#include "services/tutorial/StepKit.h"
#include "services/tutorial/guide/DialogManager.h"
#include "services/tutorial/guide/GuideManager.h"
#include "tests/support/PlayTest.h"
#include "theme/View.h"
#include "tools/playtest/ControlPaths.h"

namespace Railway {
namespace {

class Tutorial : public Playtest::PlayTest {
protected:
    /// Past the opening phase, with the other two still to come.
    void StartAfterOpening() {
        options.skipsTutorial = false;
        GetPlayer();
        // Written before the start, so that the game finds the opening phase already complete when
        // it loads.
        GameSettingsPrefs::SetBool("IsCompleteStartPhase", true);
        Do("start");
    }
    // The levels and the cash put the second road within reach, and the last tap opens the page
    // where the phase begins.
    void OpenLinesWithSecondRoadInReach() {
        for (const char* line : {"level 70002 20", "level 80002 20", "level 30002 15", "level 60002 15",
                                 "give cash 20000", "tap MainPage/trainRoadBtn"})
            Do(line);
    }
    // State and start time are written straight into the record, so the season is on without the
    // station having earned it.
    void OpenTicketOfficeInSeason() {
        for (const char* line :
             {"set /SeasonPassState 2", "set /SeasonStartTime \"2026-03-02T09:00:00\"", "tap-district 7001", "wait 1"})
            Do(line);
    }
    // Null when no phase is running.
    Json Phase() { return Do("ui")["guide"]["phase"]; }
    static NoviceManager& Manager() { return NoviceManager::Instance(); }
    static RecordData& Record() { return RecordManager::Data(); }
};

TEST_F(Tutorial, LinePhaseUnlocksTheSecondRoadAndComesOnlyOnce) {
    StartAfterOpening();
    OpenLinesWithSecondRoadInReach();
    EXPECT_EQ(Phase(), "LinePhase");
    Do("follow-guide 60");
    EXPECT_EQ(Record().CurrentRoads, 2);

    Do("restart");
    // Asks for the phase directly after the restart. That it does not start shows that its
    // completion was saved and is respected even for an explicit request.
    Manager().ExecutePhase(Manager().LinePhase);
    EXPECT_EQ(Phase(), nullptr);
}

TEST_F(Tutorial, SeasonPhaseTakesThePlaceOfOffersAndJumpsAndCollectsAStar) {
    StartAfterOpening();
    Do("level 80002 20");
    Do("level 60002 15");  // Enough for the rating page.
    // Without cash the tap on requireBtn below cannot be paid for, a moment when another page
    // might want to open.
    Do("set /Cash 0");
    OpenTicketOfficeInSeason();
    Do("tap FacilityRefitPage/requireBtn");
    Do("wait 2");
    EXPECT_EQ(Phase(), "SeasonPhase");
    // Any page whose name does not begin with "Main" would be an offer or a jump that got in the
    // way of the phase.
    EXPECT_FALSE(std::ranges::any_of(Do("ui")["pages"], [](std::string page) { return !page.starts_with("Main"); }));

    Do("follow-guide 60");
    EXPECT_EQ(Record().StarCollectCount(), 1);
    Do("text SeasonPassPage/buySeasonButton");
}

TEST_F(Tutorial, OnlyTheOpeningPhaseEndsWithTheGameMusic) {
    options.skipsTutorial = false;
    Do("start");
    // The events command hands over what has gathered since it was last asked, so each call speaks
    // only for the stretch of play before it.
    const auto startsGameMusic = [this] {
        return std::ranges::any_of(Do("events")["sounds"],
                                   [](const std::string& clip) { return clip.starts_with("GameBGM"); });
    };
    EXPECT_FALSE(startsGameMusic());
    // Jumps to the last step, as only the end of the phase matters here.
    Manager().ExecuteStep(Manager().StartPhase->Steps() - 1);
    Do("follow-guide 30");
    EXPECT_TRUE(startsGameMusic());

    OpenLinesWithSecondRoadInReach();
    Do("follow-guide 60");
    EXPECT_FALSE(startsGameMusic());
}

TEST_F(Tutorial, APhaseWaitsForTheRunningOneWhichAFinishedOneDoesNotStop) {
    StartAfterOpening();
    // Three requests in a row: the first runs, the second is for a finished phase and must neither
    // start nor end anything, and the third has to wait without being marked complete.
    Manager().ExecutePhase(Manager().SeasonPhase);
    Manager().ExecutePhase(Manager().StartPhase);
    Manager().ExecutePhase(Manager().LinePhase);
    EXPECT_EQ(Phase(), "SeasonPhase");
    EXPECT_TRUE(Manager().Object().IsActive());
    EXPECT_FALSE(Record().IsComplete("LinePhase"));

    // Ending the running phase is what lets the waiting one begin, with no further request.
    Manager().ExecuteStep(Manager().SeasonPhase->Steps() - 1);
    Do("follow-guide 20");
    EXPECT_EQ(Phase(), "LinePhase");
}

TEST_F(Tutorial, StepsGoOnWithTheCameraAlreadyThereAndWithoutAStar) {
    StartAfterOpening();
    Do("set /SeasonPassState 5");  // Done: the pass shows, but no star comes.
    Do("set /SeasonStartTime \"2026-03-02T09:00:00\"");
    Manager().ExecutePhase(Manager().SeasonPhase);
    // Counted from 0, the step that moves the camera. The taps and the wait below bring the
    // tutorial past it.
    constexpr int kFocusStep = 1;
    Do("tap nextStepBtn");
    Do("tap nextStepBtn");
    Do("wait 3");
    const int stepAfterFocus = Manager().CurStep();
    ASSERT_GT(stepAfterFocus, kFocusStep);
    // Goes back to the camera step with the camera already in place. There is no movement whose
    // end could carry the step on, so it has to finish at once, which is why no time runs before
    // the check.
    Manager().ExecuteStep(kFocusStep);
    EXPECT_EQ(Manager().CurStep(), stepAfterFocus);

    Do("follow-guide 60");
    EXPECT_EQ(Record().StarCollectCount(), 0);
}

TEST_F(Tutorial, ADistrictStepWithoutADistrictWaitsForATapOnItsOwnPlaceAndOpensNothing) {
    StartAfterOpening();
    // A phase of a single step, built under the manager's own object. No district has the id 0, so
    // the step cannot rely on one being there to tap.
    SceneObject& phase =
        *View("ExtraPhase").Cover().Add(Steps::TapDistrict(0)).With<NovicePhase>().BuildUnder(Manager().Object());
    Manager().ExecutePhase(phase.Get<NovicePhase>());
    Do("wait 0.5");
    // Left, top, width and height. The tap goes to the middle: a hole of 100, 200, 60, 40 is
    // tapped at 130, 220.
    const Json hole = Do("ui")["guide"]["hole"];
    ASSERT_TRUE(hole.is_array());
    Do(fmt::format("tap-at {} {}", hole[0].get<int>() + hole[2].get<int>() / 2,
                   hole[1].get<int>() + hole[3].get<int>() / 2));
    Do("wait 0.5");
    EXPECT_EQ(Phase(), nullptr);
    // The tap ends the step but must not reach the map underneath, where it could open a page.
    EXPECT_EQ(Do("ui")["pages"], Json::parse(R"(["MainInfoBarPage","MainPage"])"));
}

TEST_F(Tutorial, DialogTypesAndATapFinishesTheTextBeforeItGoesOn) {
    Do("start");
    DialogManager& dialog = DialogManager::Instance();
    dialog.Show({"A rather long first text", "Second"}, false, true, true, {});
    Do("wait 0.5");
    const Label& label = *Playtest::FindControl("dialogueText").Object().Get<Label>();
    // About 11 of the 24 characters are visible after half a second, so the next tap falls in the
    // middle of the typing.
    EXPECT_NEAR(label.MaxVisibleCharacters(), 11, 2);

    Do("tap-at 20 20");
    ASSERT_TRUE(dialog.FinishedText());
    EXPECT_EQ(label.Text(), "A rather long first text");
    // The text is complete now, so the same tap moves on to the second one. The wait that follows
    // is long enough for its six characters.
    Do("tap-at 20 20");
    Do("wait 0.6");
    EXPECT_EQ(label.Text(), "Second");
    Do("tap-at 20 20");
    // Closing takes a moment: the dialog is still active after 0.25 seconds and gone by 0.4.
    Do("wait 0.25");
    EXPECT_TRUE(dialog.Object().IsActive());
    Do("wait 0.15");
    EXPECT_FALSE(dialog.Object().IsActive());
}

TEST_F(Tutorial, MaskPassesOnOnlyWhatIsInItsHole) {
    Do("start");
    GuideManager& guide = GuideManager::Instance();
    const auto opensTasks = [this] {
        Do("tap MainPage/taskBtn");
        return Do("ui")["pages"].back() == "TaskPage";
    };
    guide.BlockAll();
    EXPECT_FALSE(opensTasks());
    // The hole is now over another button, so the task button is still covered.
    guide.Guide(Playtest::FindControl("MainPage/shopBtn"), GuideShapeType::Rect, GuideTipType::Rect);
    EXPECT_FALSE(opensTasks());

    AnchoredRect& button = Playtest::FindControl("MainPage/taskBtn");
    guide.Guide(button, GuideShapeType::Circle, GuideTipType::None, 3, 0.2f, 0.2f);
    const Material& circle = *guide.Object().Get<Image>()->material;
    // Half the diagonal, so that the circle takes in the corners of the button: 60 by 80 gives 50.
    // It starts at three times this radius and has shrunk to it when the wait is over.
    const float radius = glm::length(button.Size()) / 2;
    EXPECT_NEAR(circle.GetFloat("_Slider"), 3 * radius, 0.1f);
    Do("wait 0.3");
    EXPECT_NEAR(circle.GetFloat("_Slider"), radius, 0.1f);
    EXPECT_LT(circle.GetVector("_Center").y, -800);
    EXPECT_TRUE(opensTasks());
}

TEST_F(Tutorial, TheOpeningSwipeIsAskedForInWordsWhileNoSlotAsksForATap) {
    options.skipsTutorial = false;
    Do("start");
    const GuideManager& guide = GuideManager::Instance();
    std::string lastWords;
    // Each turn does at most one thing that the guide asks for, so the moment of the swipe cannot
    // be passed over. If the phase ends before it came, the assertion stops the loop.
    for (bool swiped = false; !swiped;) {
        ASSERT_EQ(Phase(), "StartPhase") << "The phase has no swipe.";
        const Label* text = DialogManager::Instance().FinishedText();
        // There is no label while a text is still being typed, so the last finished words are kept
        // for the check below.
        if (text) lastWords = text->Text();
        // A target together with dragging means that the guide is asking for the swipe.
        if (guide.DragEnable && guide.Target()) {
            EXPECT_THAT(lastWords, testing::HasSubstr("Swipe"));
            const Json ui = Do("ui");
            for (const Json& control : ui["controls"])
                EXPECT_FALSE(control["path"].get<std::string>().ends_with("/addBtn")) << control["path"];
            swiped = true;
        }
        // One thing that the guide asks for at a time.
        Do(text || guide.Target() ? "fails follow-guide 0" : "wait 0.1");
    }
    // The rest of the phase must still be playable after the checks.
    Do("follow-guide 420");
}

TEST_F(Tutorial, AButtonsTipLeavesTheLineAboveTheButtonFree) {
    Do("start");
    AnchoredRect& button = Playtest::FindControl("MainPage/shopBtn");
    GuideManager::Instance().Guide(button, GuideShapeType::Rect, GuideTipType::Rect);
    const Rect hole = button.ScreenRect();
    // The tip moves, so it is looked at four times, 0.27 seconds apart. Each time its images must
    // begin lower than the upper edge of the button.
    for (int moment = 0; moment < 4; ++moment) {
        Do("wait 0.27");
        for (Image* image : Playtest::FindControl("rectTip").Object().GetAllInChildren<Image>())
            EXPECT_LT(AnchoredRect::Of(image->Object()).ScreenRect().min.y, hole.max.y) << image->Object().Name();
    }
}

/// By seed, screen size and whether the player is clumsy.
class TutorialLong : public Tutorial, public testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(TutorialLong, EachPhaseEndsByPointerAlone) {
    const Vector2 kSizes[] = {{720, 1280}, {720, 1680}, {960, 1280}};
    const auto [seed, size, isClumsy] = GetParam();
    options.skipsTutorial = false;
    options.application.seed = seed;
    options.application.screenSize = kSizes[size];
    // Checks that the expected phase is the one running, plays it to its end and restarts, so that
    // the next one builds on what was saved. A clumsy player gets the larger limit.
    const auto follow = [&, isClumsy = isClumsy](const char* phase) {
        EXPECT_EQ(Phase(), phase);
        Do(isClumsy ? "follow-guide 600 clumsy" : "follow-guide 420");
        Do("restart");
    };

    Do("start");
    follow("StartPhase");
    EXPECT_EQ(Do("world")["facilities"]["50001"]["level"], 1);
    // Exactly one of the owned trains may have this clock value; none or two would both be wrong.
    EXPECT_EQ(std::ranges::count(Record().OwnedTrains(), 9, &TrainRecordData::roadClock), 1);
    EXPECT_EQ(Record().Diamond(), 40);
    OpenLinesWithSecondRoadInReach();
    follow("LinePhase");
    EXPECT_EQ(Record().CurrentRoads, 2);
    OpenTicketOfficeInSeason();
    // The page has to be closed here, whereas the shorter season test presses its other button.
    Do("tap FacilityRefitPage/closeBtn");
    follow("SeasonPhase");
    EXPECT_GE(Record().StarCollectCount(), 1);
}

// The upper ends are excluded: seeds 1 to 20, three sizes and both kinds of player make 120 runs.
INSTANTIATE_TEST_SUITE_P(Players, TutorialLong,
                         testing::Combine(testing::Range(1, 21), testing::Range(0, 3), testing::Bool()));

}  // namespace
}  // namespace Railway
