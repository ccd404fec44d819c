/*
 * Starts reward flights in a running game and checks what they report back. The fixture gathers
 * names in one list, pushed both by completion callbacks and by Messenger events, so a single
 * comparison covers the content and the order of both. A test starts its flights, lets play go on
 * with wait commands and then compares the list.
 */
#include "engine/core/Time.h"
#include "framework/core/Messenger.h"
#include "framework/pages/UIManager.h"
#include "tests/support/PlayTest.h"
#include "ui/common/CoinFly2D.h"
#include "ui/common/FlyItemManager.h"

namespace Railway {
namespace {

using Texts = std::vector<std::string>;

class FlyingRewards : public Playtest::PlayTest {
protected:
    void SetUp() override {
        Do("start");
        // The event's argument goes into the list as it is, which is why a cash flight adds "Cash"
        // beside its callback's "done".
        Messenger::AddUnownedListener("OnFlyDone", [this](std::string kind) { happened.push_back(kind); });
        Messenger::AddUnownedListener("OnStarFlyDone", [this] { happened.push_back("Star"); });
    }
    Action Noting(std::string what) {
        return [this, what] { happened.push_back(what); };
    }
    static FlyItemManager& Flights() { return FlyItemManager::Instance(); }

    Texts happened;
};

TEST_F(FlyingRewards, EachKindEndsOnceWithItsSoundAndEventEvenWhileTimeStandsStill) {
    using enum FlyItemType;
    struct Case {
        FlyItemType type;
        Texts sounds, order;
    };
    // With the time scale at 0 a flight can end within the waits below only if it runs on unscaled
    // time.
    Time::SetScale(0);
    Do("wait 1");
    for (const auto& [type, sounds, order] : {Case{Star, {}, {"done", "Star"}},
                                              {Cash, {"GetMoney"}, {"done", "Cash"}},
                                              {Diamond, {"GetGem"}, {"done", "Diamond"}},
                                              {KeyRare, {"GetKey"}, {"done"}},
                                              {DiamondShop, {"GetGem"}, {"done"}},
                                              {Ticket, {"GetMoney"}, {"done"}},
                                              {ParticleCash, {"GetMoney"}, {"done"}},
                                              {ParticleDiamondPop, {"GetGem"}, {"Diamond", "done"}}}) {
        SCOPED_TRACE(Cfg::NameOf(type));
        // The reply is dropped on purpose: it takes the sounds so far with it, so that the later
        // request returns those of this case alone.
        Do("events");
        // The choice rests on the order of the enum: kinds before ParticleGift fly from a screen
        // point, the others between world positions.
        if (type < ParticleGift)
            Flights().FlyFromScreenPoint(type, {300, 500}, 12, Noting("done"));
        else
            Flights().FlyParticleFromWorldPos(type, {0, -2, 0}, {1, 4, 0}, Noting("done"));
        Do("wait 1.3");
        // The exchange empties the list for the next case, and a callback that ran twice would
        // make it too long to match.
        EXPECT_EQ(std::exchange(happened, {}), order);
        EXPECT_EQ(Do("events")["sounds"].get<Texts>(), sounds);
        EXPECT_EQ(Flights().Object().GetInChildren<FlyingControl>(), nullptr);
    }
}

TEST_F(FlyingRewards, RequestsDoNotMixAndEmptyOnesNeverEnd) {
    Flights().FlyFromScreenPoint(FlyItemType::KeyEpic, {300, 500}, 8, Noting("first"));
    // A count of 0 has nothing to land, so "none" must not turn up in either comparison below.
    Flights().FlyFromScreenPoint(FlyItemType::KeyEpic, {300, 500}, 0, Noting("none"));
    Do("wait 0.6");
    Flights().FlyFromScreenPoint(FlyItemType::KeyEpic, {300, 500}, 12, Noting("second"));
    Do("wait 0.6");
    // 1.2 seconds have passed for the first request and 0.6 for the second, so a callback shared
    // by the two would show here.
    EXPECT_EQ(happened, Texts{"first"});

    // This kind has no pool: the request logs an error, which the next command reports as its
    // failure, and "gift" is missing from the final list.
    Flights().FlyParticleFromWorldPos(FlyItemType::ParticleGift, {}, {}, Noting("gift"));
    Do("fails wait 0.1");
    EXPECT_EQ(Do("log")["errors"].get<Texts>(), Texts{" No pool for : ParticleGift ! "});
    Do("wait 2");
    EXPECT_EQ(happened, (Texts{"first", "second"}));
}

TEST_F(FlyingRewards, ACoinBurstReportsItsFirstAndLastCoinAndReusesThem) {
    SceneObject& object = UIManager::Instance().Object().AddChild("box");
    CoinFlyBox2D& box = object.Add<CoinFlyBox2D>();
    // Equal bounds fix the burst at 10 coins, the number counted below.
    box.min = box.max = 10;
    box.SetFlyCoinTargetUI(Flights().keyTarget->Object(), Noting("all"), Noting("first"));
    // The two callbacks have no fixed order: at a rate of 1 "first" precedes "all", while at 0.05
    // "all" comes before it.
    for (const auto& [rate, order] : {std::pair{1.0f, Texts{"first", "all"}}, {0.05f, {"all", "first"}}}) {
        box.GenCoins(rate);
        Do("wait 1.1");
        EXPECT_EQ(std::exchange(happened, {}), order);
        EXPECT_FALSE(object.IsActive());
        // The box is inactive by now, so the search has to include inactive objects. After the
        // second burst there are still 10 coins, not 20.
        EXPECT_EQ(object.GetAllInChildren<CoinFly2D>(Search::InactiveToo).size(), 10u);
    }
}

}  // namespace
}  // namespace Railway
