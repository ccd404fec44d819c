/*
 * Checks the signs that float over the station: dials, stars, emojis, amounts of cash, build times
 * and hints. The tests make the game show an item, find it below the WorldUI object, bring it to
 * the middle of the screen and tap there, or let time pass. Results are read from the facility,
 * the passenger or the record behind the item, so the path from a tap to the data is covered.
 * Since the station lives on meanwhile, tests that count items first put away or rule out those
 * that others might cause.
 */
#include <gmock/gmock.h>

#include "data/record/RecordManager.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "framework/pages/UIManager.h"
#include "tests/support/PlayTest.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"
#include "world/indicators/CountDownItems.h"
#include "world/indicators/PassengerItems.h"
#include "world/indicators/StarItem.h"
#include "world/indicators/WorldUI.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

class Indicators : public Playtest::PlayTest {
protected:
    void SetUp() override { Do("start"); }

    template <class Item>
    static std::vector<Item*> Shown() {
        // Items that are switched off are left out, which the tests of the amounts rely on when
        // they put older ones away.
        return WorldUI::Instance().Object().GetAllInChildren<Item>();
    }
    static FacilityController& FirstOf(FacilityType type) {
        for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
            if (facility->TbFacilityData().Type == type) return *facility;
        // Throwing ends the test at once, as there is no facility that a reference could stand
        // for.
        throw std::logic_error("the station has no such facility");
    }
    // Gives the facility behind the first busy dial. A dial without a facility is idle, and null
    // means that none is busy, so the result can serve as the condition of a WaitUntil.
    static FacilityController* Serving() {
        for (QueueCountDownItem* item : Shown<QueueCountDownItem>())
            if (item->GetFacilityController()) return item->GetFacilityController();
        return nullptr;
    }
    /// Puts it in the middle of the screen, at (360, 640).
    void LookAt(const Component& item) {
        const Vector3 place = item.Object().Position();
        CameraController::Instance().DirectSet(place, 15);
        Do("wait 0.4");
    }
    // Without an open season no star appears, however often one is asked for.
    void OpenSeason() {
        RecordManager::Data().seasonPassState = SeasonPassState::Enable;
        RecordManager::Data().SeasonStartTime = DateTime::Now();
    }
};

TEST_F(Indicators, ATapOnADialShortensTheWaitAndADragFromItPans) {
    ASSERT_TRUE(GetPlayer().WaitUntil(60, [] { return Serving(); }));
    FacilityController& facility = *Serving();
    LookAt(*facility.GetQueueCountDownItem());

    const float before = facility.QueueTimeElapsed();
    // The tap lands 10 pixels above the middle, on the dial. It takes a quarter of the whole
    // duration off the wait, and the tolerance of 0.1 leaves room for the time that the tap itself
    // takes.
    Do("tap-at 360 630");
    EXPECT_NEAR(facility.QueueTimeElapsed() - before, facility.QueueTimeDuration() / 4, 0.1f);
    Do("events");
    Do("expect /sounds contains ProgressSpeedUp");
    // The dial keeps the tap to itself, so the building behind it must not react too.
    Do("expect /sounds lacks ClickBuilding");

    const Vector3 view = CameraController::Instance().GetOrthoCamera().FinalOffset();
    // It starts on the dial like the tap, but moves 100 pixels, so it has to pan the view and
    // leave the wait as it is.
    Do("drag 360 630 460 630 0.1");
    EXPECT_GT(glm::distance(CameraController::Instance().GetOrthoCamera().FinalOffset(), view), 2);
    Do("events");
    Do("expect /sounds lacks ProgressSpeedUp");

    // Ending the service leaves the dial in its place without a facility, and there it must let
    // taps through.
    facility.CancelDequeue();
    LookAt(*facility.GetQueueCountDownItem());
    EXPECT_EQ(facility.GetQueueCountDownItem()->GetFacilityController(), nullptr);
    EXPECT_FALSE(PointerEvents::IsOverControls({360, 650})) << "an idle dial takes no taps";
}

TEST_F(Indicators, ATapOnAPassengersDialShortensTheInteraction) {
    Do("max-station");
    Do("crowd 200");
    ASSERT_TRUE(GetPlayer().WaitUntil(60, [] { return !Shown<InteractionCountDownItem>().empty(); }));
    InteractionCountDownItem& dial = *Shown<InteractionCountDownItem>().front();
    const auto passengers = Scene::Root().GetAllInChildren<PassengerController>();
    // The dial is matched to its passenger by distance: whoever's anchor for the dial is nearest
    // to it is the one who uses it. The list cannot be empty here, since a dial is shown.
    const PassengerController& user = *std::ranges::min(passengers, {}, [&](const PassengerController* each) {
        return glm::distance(each->InteractionUIPosition().Position(), dial.Object().Position());
    });
    LookAt(dial);
    for (InteractionCountDownItem* other : Shown<InteractionCountDownItem>())
        other->SetActive(other == &dial);  // A neighbour's could take the tap.
    const float before = user.InteractionTimeElapsed();
    Do("tap-at 360 630");
    EXPECT_NEAR(user.InteractionTimeElapsed() - before, user.InteractionTimeDuration() / 4, 0.1f);
}

TEST_F(Indicators, AStarOutlastsARestartAndCountsOnceWhenItHasFlown) {
    ASSERT_TRUE(GetPlayer().WaitUntil(60, [] { return Serving(); }));
    // The id is carried over the restart, and the star is looked up by it afterwards.
    const int id = Serving()->FacilityId();
    OpenSeason();
    Serving()->ShowWorldUIStar();
    // The star has to come back from the saved record, so it is saved before the restart.
    RecordManager::Save();
    Do("restart");
    ASSERT_EQ(Shown<StarItem>().size(), 1u);

    StarItem& star = *WorldUI::Instance().FirstStarItemMap().at(id);
    const RecordData& record = RecordManager::Data();
    Do("wait 0.5");
    LookAt(star);
    Do("tap-at 360 640");
    // The tap takes the star out of the record's count at once, while the experience waits until
    // the star has flown. Until then the pages take no input.
    EXPECT_EQ(record.GetStarSpawnCount(id), 0);
    EXPECT_EQ(record.SeasonTotalEXP, 0);
    EXPECT_FALSE(UIManager::GetCanvasGroup().blocksRaycasts);
    // A direct call gets past the blocked input, as a second tap in the same moment might. The
    // total must still be 1 and not 2 afterwards.
    star.OnStarClick();

    Do("wait 1.3");
    EXPECT_EQ(record.SeasonTotalEXP, 1);
    EXPECT_EQ(record.StarCollectCount(), 1);
    EXPECT_TRUE(UIManager::GetCanvasGroup().blocksRaycasts);
}

TEST_F(Indicators, StarsKeepToTheirLimitAndGoWithTheSeason) {
    ASSERT_TRUE(GetPlayer().WaitUntil(60, [] { return Serving(); }));
    FacilityController& facility = *Serving();
    const auto tryOften = [&] {
        // So many calls are far more than the limit needs, so the number shown is set by the limit
        // and not by how often a star was asked for.
        for (int i = 0; i < 500; ++i) facility.ShowWorldUIStar();
        return std::ssize(Shown<StarItem>());
    };
    EXPECT_EQ(tryOften(), 0);
    OpenSeason();
    EXPECT_EQ(tryOften(), facility.TbFacilityData().SpawnStarMaxCount);
    // Being away that long carries the clock past the end of the season, and the stars on show
    // must go with it.
    Do("away 1000000");
    Do("wait 1.5");
    EXPECT_TRUE(Shown<StarItem>().empty());
}

TEST_F(Indicators, AnEmojiCallsBackOnceUnlessItsPassengerIsGone) {
    PassengerController& passenger = *Scene::FindFirst<PassengerController>();
    ASSERT_TRUE(passenger.Object().IsActive());
    int calls = 0;
    WorldUI::Instance().ShowEmojiPreAngry(passenger, [&] { ++calls; });
    // The callback is due between 1.9 and 2.4 seconds after the emoji appears.
    Do("wait 1.9");
    EXPECT_EQ(calls, 0);
    Do("wait 0.5");
    EXPECT_EQ(calls, 1);

    WorldUI::Instance().ShowEmojiPreAngry(passenger, [&] { ++calls; });
    // Reclaiming the passenger removes the emoji at once. The wait below goes beyond the 2.4
    // seconds, so a callback that was merely late would be noticed.
    passenger.Reclaim();
    Do("wait 0.1");
    EXPECT_TRUE(Shown<EmojiPreAngryItem>().empty());
    Do("wait 2.5");
    EXPECT_EQ(calls, 1);
}

TEST_F(Indicators, AmountsPaidTogetherStandClearOfOneAnother) {
    Do("wait 1");
    // Amounts from passengers who paid by themselves would spoil the count of three.
    for (CheckoutCashItem* item : Shown<CheckoutCashItem>()) item->SetActive(false);
    PassengerController& passenger = *Scene::FindFirst<PassengerController>();
    LookAt(passenger);
    for (int i = 0; i < 3; ++i) {
        WorldUI::Instance().ShowCheckoutCash(passenger, 1234);
        // The short gap gives the amounts different ages while they still share the same place, so
        // the older ones have to move up.
        Do("wait 0.05");
    }
    Do("wait 0.5");

    std::vector<CheckoutCashItem*> amounts = Shown<CheckoutCashItem>();
    ASSERT_EQ(amounts.size(), 3u);
    // The newest has a lift of 0 and so comes first.
    std::ranges::sort(amounts, {}, &CheckoutCashItem::Lift);
    EXPECT_EQ(amounts[0]->Lift(), 0) << "the newest stands where it was paid";
    std::vector<Rect> drawn;
    // The labels' rectangles on the screen are compared, as it is the text that must stay
    // readable. Three amounts make three pairs.
    for (const CheckoutCashItem* amount : amounts)
        drawn.push_back(AnchoredRect::Of(amount->Object().GetInChildren<Label>()->Object()).ScreenRect());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << "amounts " << i << " and " << j << " overlap";
}

// Passing a box and then checking it again from the moved bottom can round to just below it, which once kept a frame
// from ever ending. That takes bottoms near nought, where the sums are not exact: the older amount stands at many
// heights under and over the newer one there.
TEST_F(Indicators, AnAmountUnderANewerOneFindsItsPlaceWhereverItStands) {
    Do("wait 1");
    for (CheckoutCashItem* item : Shown<CheckoutCashItem>()) item->SetActive(false);
    PassengerController& passenger = *Scene::FindFirst<PassengerController>();
    WorldUI::Instance().ShowCheckoutCash(passenger, 1234);
    GetPlayer().Step();
    CheckoutCashItem& older = *Shown<CheckoutCashItem>().front();
    WorldUI::Instance().ShowCheckoutCash(passenger, 99);
    CheckoutCashItem& newer = *Shown<CheckoutCashItem>().back();
    ASSERT_NE(&older, &newer);

    const Vector3 up = Camera::Main()->Object().Up();
    // Taking away the part along the camera's up direction puts the newer amount at height nought,
    // where the sums round.
    const Vector3 level = newer.Object().Position() - up * glm::dot(newer.Object().Position(), up);
    newer.Object().SetPosition(level);
    for (int step = 0; step < 100; ++step) {
        // The heights run from -0.9 to 0.0173 * 99 - 0.9, about 0.81, in steps that are not round
        // numbers.
        older.Object().SetPosition(level + up * (0.0173f * step - 0.9f));
        GetPlayer().Step();
    }
    // Getting here is the main result, as a frame that did not end would hold up the Step above.
    EXPECT_EQ(Shown<CheckoutCashItem>().size(), 2u);
}

TEST_F(Indicators, ABuildShowsItsTimeUntilItEndsAndThenItsHint) {
    Do("give cash 100000000");
    // The rest of the station is brought to its top level first, so that between the counts below
    // a hint should come or go for the shop alone.
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        if (facility->TbFacilityData().Type != FacilityType::SupermarketMainBody)
            facility->GetDistrictController().UpdateFacility(id, facility->MaxLevel());
    DistrictController& shop = FirstOf(FacilityType::SupermarketMainBody).GetDistrictController();
    shop.Building(1);
    Do("wait 0.5");
    EXPECT_EQ(Shown<BuildingCountDownItem>().size(), 1u);
    const std::size_t otherHints = Shown<HintItem>().size();

    // This is more than the build has left, so it ends at once and the hint for the next level
    // takes the place of the time.
    shop.BuildingSpeedUp(100000);
    Do("wait 0.5");
    EXPECT_TRUE(Shown<BuildingCountDownItem>().empty());
    EXPECT_EQ(Shown<HintItem>().size(), otherHints + 1);
    // The next build takes the hint away again, back to the count from before.
    shop.Building(2);
    Do("wait 0.5");
    EXPECT_EQ(Shown<HintItem>().size(), otherHints);
}

TEST_F(Indicators, ABuildsTimeLeftIsToldInANewLanguageAtOnce) {
    Do("give cash 100000000");
    FirstOf(FacilityType::SupermarketMainBody).GetDistrictController().Building(1);
    Do("wait 0.5");
    // With no such item the call to at throws, so the test ends here instead of reading a missing
    // label.
    const Label& timeLeft = *Shown<BuildingCountDownItem>().at(0)->Object().GetInChildren<Label>();
    EXPECT_THAT(timeLeft.Text(), testing::MatchesRegex("[0-9hms]+"));
    Do("language Japanese");  // No frame passes.
    // As no frame has passed, the text must have been renewed by the change of language itself and
    // not by the next tick of the countdown.
    EXPECT_THAT(timeLeft.Text(), testing::ContainsRegex("秒|分|時間"));
}

}  // namespace
}  // namespace Railway
