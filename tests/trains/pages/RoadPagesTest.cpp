/*
 * Drives the pages on which trains are put on roads and into timetable slots, by the same taps
 * that a player makes, and compares the record with what the pages show. The fixture opens three
 * roads and gives out every train, so there is plenty to move about. Single tests cover one rule
 * each, such as the limit of a road, the order of the strip or the fit of texts. The long test
 * taps at random and checks after each tap that the record's lists, the trains' own roads and the
 * timetable still agree.
 */
#include <random>
#include <set>

#include "framework/config/DefaultLanguage.h"
#include "tests/support/PlayTest.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/Gestures.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/lines/TrainLineContent.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"

namespace Railway {
namespace {

using namespace Playtest;

class RoadPages : public PlayTest {
protected:
    /// Every train of the game, on a railway of three roads and three platforms.
    void SetUp() override {
        for (const char* line : {"start", "level 120001 3", "set /CurrentRoads 3", "set /newRoadUnlock true"}) Do(line);
        // Trains that the new player already has are skipped, so that they do not get a second
        // copy.
        for (const TrainData& train : TableManager::TbTrains().DataList())
            if (!Record().IsTrainExist(train.Id)) Do(fmt::format("give train {}", train.Id));
    }

    static RecordData& Record() { return RecordManager::Data(); }

    void TapAndWait(const std::string& path) {
        Do("tap " + path);
        // Gives the page time to finish moving before the next command looks for a control.
        Do("wait 0.6");
    }
};

TEST_F(RoadPages, ARoadTakesTwentyFourTrains) {
    Do("open TrainSetDestinationPage");
    // One tap more than a road holds. The last must change nothing, and each train on the road
    // must have left the available list.
    for (int i = 0; i < 25; ++i) Do("tap selectCarButton");
    TapAndWait("TrainSetDestinationPage/confirmBtn");
    EXPECT_EQ(Record().onRoadsTrainsRecordData[0].size(), 24u);
    EXPECT_EQ(Record().availableHorizontalTrainRecordData.size(), Record().trainRecordData.size() - 24);
}

TEST_F(RoadPages, TheStripLeadsWithTheBestTrainsForTheRoadInView) {
    // Everyone gets the category of the third road first, so that on the other two only the trains
    // named below match.
    for (TrainRecordData* train : Record().OwnedTrains()) train->eliteRoadId = RoadAt(2).EliteId;
    OwnedTrain(201).eliteRoadId = OwnedTrain(302).eliteRoadId = RoadAt(0).EliteId;
    OwnedTrain(205).eliteRoadId = RoadAt(1).EliteId;
    const auto firstThree = [] {
        const std::vector<int>& trains = TrainAvailableHorzontalController::Instance().Trains();
        return std::vector(trains.begin(), trains.begin() + 3);
    };
    Do("open TrainSetDestinationPage");
    // The two that match the first road lead, the higher id first, and 408 is the best of the
    // rest. On the second road only 205 matches.
    EXPECT_EQ(firstThree(), (std::vector{302, 201, 408}));
    TapAndWait("rightBtn2");
    EXPECT_EQ(firstThree(), (std::vector{205, 408, 407}));
}

TEST_F(RoadPages, OnlyATrainThatKeepsItsRoadKeepsItsSlot) {
    const std::vector<int> starters = Record().onRoadsTrainsRecordData[0];
    // The train with the highest id is taken off the first road and put on the second, while the
    // one with the lowest id is left alone. A slot belongs to a train on its road, so only the
    // first of them loses it.
    const int moved = std::ranges::max(starters), kept = std::ranges::min(starters);
    for (TrainRecordData* train : Record().OwnedTrains()) train->eliteRoadId = RoadAt(1).EliteId;
    Do("open TrainSetDestinationPage");
    Do("tap TrainSetDestinationPage/cellBtn");
    TapAndWait("rightBtn2");
    Do("tap selectCarButton");  // Still on the timetable, it leads the strip.
    TapAndWait("TrainSetDestinationPage/confirmBtn");

    EXPECT_EQ(OwnedTrain(moved).curRoadId, RoadAt(1).Id);
    EXPECT_FALSE(OwnedTrain(moved).isOnTimeTable);
    EXPECT_TRUE(OwnedTrain(kept).isOnTimeTable);
}

TEST_F(RoadPages, ARowHasOneMarkerForEachTrainHoweverOftenItIsRefilled) {
    Do("schedule 201 0");
    const auto markerPlaces = [] {
        std::vector<float> places;
        // Positions are rounded, so that they can be compared as exact floats.
        for (const TrainLineNode* marker : FindControl("TrainLinePage").Object().GetAllInChildren<TrainLineNode>())
            places.push_back(std::round(marker->GetRect().AnchoredPosition().x));
        return places;
    };
    for (int visit = 0; visit < 2; ++visit) {
        Do("open TrainLinePage");
        // Scrolling the first road out of view and back makes its row fill again. Markers left
        // over from an earlier filling would show up as more than three places, also on the second
        // visit.
        for (const char* line : {"wheel 360 600 -20", "wait 0.5"}) Do(line);
        EXPECT_EQ(markerPlaces(), std::vector<float>());
        for (const char* line : {"wheel 360 600 20", "wait 0.5"}) Do(line);
        EXPECT_EQ(markerPlaces(), (std::vector<float>{-446, 112, 223}));
        TapAndWait("TrainLinePage/closeBtn");
    }
}

TEST_F(RoadPages, CrowdingComparesTheSeatsWithHalfADaysTraffic) {
    const auto stateOfFirstRoad = [&] {
        Do("open TrainLinePage");
        return Do("text stateText")["text"];
    };
    EXPECT_EQ(stateOfFirstRoad(), Loc::GetText("Crowding"));
    // Fourteen more trains, one at each hour from 0 to 13, bring 14 * 40 = 560 more seats, enough
    // to turn the state from crowded to open.
    for (int hour = 0; hour < 14; ++hour)
        Do(fmt::format("schedule {} {}", TableManager::TbTrains()[8 + hour].Id, hour));
    EXPECT_EQ(stateOfFirstRoad(), Loc::GetText("Open"));
}

TEST_F(RoadPages, EveryRoadsNameAndATrainsStateStayInsideTheirTimetableSlot) {
    constexpr int kRoads = 8;
    Do(fmt::format("set /CurrentRoads {}", kRoads));
    Record().onRoadsTrainsRecordData.assign(kRoads, {});
    const std::vector<TrainRecordData*> trains = Record().OwnedTrains();
    // Two trains share each hour, one on each platform. Road 5 gets hour 2, platform index 1 and a
    // boarding train, road 4 the same hour, index 0 and a train on its way, so both states are
    // measured. The road's list is filled along with the train's own fields, since the two must
    // agree.
    for (int road = 0; road < kRoads; ++road) {
        TrainRecordData& train = *trains.at(road);
        train.curRoadId = RoadAt(road).Id;
        train.isOnTimeTable = true;
        train.isOnRoad = road % 2 == 0;
        train.isBoarding = !train.isOnRoad;
        train.roadClock = road / 2;
        train.platformIndex = road % 2;
        Record().onRoadsTrainsRecordData[road].push_back(train.trainId);
    }
    // Languages are numbered from 1, and the first number without a name ends the loop.
    for (int number = 1; !NameOf(DefaultLanguage{number}).empty(); ++number) {
        const std::string_view language = NameOf(DefaultLanguage{number});
        Do(fmt::format("language {}", language));
        Do("open TrainTimeTablePage");
        Do("wait 0.6");
        for (int road = 0; road < kRoads; ++road) {
            const int hour = road / 2;
            // The cell's name spans five numbers for each hour, and platforms count from 1. Road 5
            // is found at "Cell 10 to 14/Platform2/cellBtn".
            const AnchoredRect& slot =
                FindControl(fmt::format("Cell {} to {}/Platform{}/cellBtn", hour * 5, hour * 5 + 4, road % 2 + 1));
            // A negative inset widens the slot by 1 on each side, so that rounding does not count
            // as sticking out.
            const Rect room = Padding::All(-1).Inset(slot.ScreenRect());
            for (const Label* label : slot.Object().GetAllInChildren<Label>()) {
                const Rect rect = AnchoredRect::Of(label->Object()).ScreenRect();
                // The intersection equals the label's own rectangle only if the label lies wholly
                // inside.
                EXPECT_TRUE(room.Intersection(rect) == rect && !label->Overflows())
                    << label->PlainText() << " in " << language;
            }
        }
        Do("tap TrainTimeTablePage/closeBtn");
    }
}

/// A player who taps at random, also while pages and panels are still moving, and now and then quits.
class RoadPagesLong : public RoadPages {
protected:
    /// False if no such button is in view.
    bool TapAny(std::string_view name) {
        // All targets are gathered before the tap, which may change the controls. The part in view
        // is kept and not the whole button, so that the centre of a half hidden one can still be
        // hit.
        std::vector<Rect> targets;
        for (const AnchoredRect* control : VisibleControls())
            if (control->Object().Name() == name && !RectInView(*control).IsEmpty())
                targets.push_back(RectInView(*control));
        if (!targets.empty()) Tap(GetPlayer(), targets[random() % targets.size()].Center());
        return !targets.empty();
    }

    static void ExpectEveryTrainInOnePlace() {
        // A multimap, so that a train listed in two places counts as 2. A map would swallow the
        // second entry.
        std::multimap<int, int> listedOn;  // A train's road by the lists, -1 for none.
        for (const int id : Record().availableHorizontalTrainRecordData) listedOn.emplace(id, -1);
        for (int road = 0; road < std::ssize(Record().onRoadsTrainsRecordData); ++road)
            for (const int id : Record().onRoadsTrainsRecordData[road]) listedOn.emplace(id, RoadAt(road).Id);

        // Neither a platform nor a road may have two trains in the same hour.
        std::set<std::pair<int, int>> slots, departures;
        for (const auto& [id, train] : Record().trainRecordData) {
            // The assertion leaves only this function. The loop of the test stops through
            // HasFailure.
            ASSERT_EQ(listedOn.count(id), 1u) << "train " << id;
            EXPECT_EQ(listedOn.find(id)->second, train.curRoadId) << "train " << id;
            if (!train.isOnTimeTable) continue;
            EXPECT_NE(train.curRoadId, -1);
            EXPECT_LT(train.platformIndex, Record().CurrentStations());
            EXPECT_TRUE(slots.emplace(train.roadClock, train.platformIndex).second) << "train " << id;
            EXPECT_TRUE(departures.emplace(train.roadClock, train.curRoadId).second) << "train " << id;
        }
    }

    // The fixed seed makes the choice of buttons the same on every run.
    std::mt19937 random{9};
};

TEST_F(RoadPagesLong, NoSequenceOfEditsLosesATrainOrBooksASlotTwice) {
    // The number is how many times a name goes into the list of 49 below, so "addBtn" is chosen in
    // 12 of 49 steps and "closeBtn" in one.
    const std::vector<std::pair<const char*, int>> habits{
        {"selectCarButton", 8}, {"selectButton", 10}, {"addBtn", 12},    {"cellBtn", 3},   {"leftBtn2", 2},
        {"rightBtn2", 3},       {"modifyBtn", 6},     {"confirmBtn", 3}, {"cancelBtn", 1}, {"closeBtn", 1}};
    std::vector<const char*> buttons;
    for (const auto& [name, weight] : habits) buttons.insert(buttons.end(), weight, name);

    // How soon random taps crowd the timetable is luck, so they go on until they have.
    constexpr int kCrowded = 8;
    int mostScheduled = 0;
    // The limit is looked up anew at each step. If more than eight trains are scheduled by step
    // 1000, the loop goes on to 2500; if that takes until step 4000, it ends there.
    for (int step = 0; step < (mostScheduled > kCrowded ? 2500 : 15000) && !HasFailure(); ++step) {
        // Every 250th step quits and boots again, perhaps in the middle of an edit, so the saved
        // record must hold together as well.
        if (step % 250 == 249) Do("restart");
        const UIConfig& pages = UIConfig::Instance();
        // A restart or a tap on "closeBtn" can leave neither page open, and then there would be
        // little to tap.
        if (!UIManager::IsOpened(pages.TrainSetDestinationPage) && !UIManager::IsOpened(pages.TrainTimeTablePage))
            Do("open TrainSetDestinationPage");
        // A name that is not in view still uses up its step, so the loop is sure to end.
        if (!TapAny(buttons[random() % buttons.size()])) continue;
        // About three taps in four are followed by the next without a wait, while things are still
        // moving.
        if (random() % 4 == 0) Do("wait 0.5");
        ExpectEveryTrainInOnePlace();
        mostScheduled = std::max(mostScheduled, TrainsManager::GetScheduledTrainCount());
    }
    EXPECT_GT(mostScheduled, kCrowded) << "the taps should fill enough slots to collide";
}

TEST(TrainPageTexts, PercentagesShowNoFloatNoise) {
    // 1.15f and 0.57f lie just below the decimal numbers, so their percentages must be rounded and
    // not cut off. 1.125f is exact and keeps its decimal place.
    for (const auto& [ratio, text] : {std::pair{1.15f, "115%"}, {0.57f, "57%"}, {1.125f, "112.5%"}, {0.0f, "0%"}})
        EXPECT_EQ(PercentText(ratio), text);
}

}  // namespace
}  // namespace Railway
