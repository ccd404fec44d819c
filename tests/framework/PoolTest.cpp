/*
 * Checks how pools of scene objects hand out, take back and add copies, and how the manager
 * registers and destroys pools. A copy counts as free while it is inactive, so the tests steer a
 * pool by switching copies on and off. Destroyed objects disappear only after a frame has run,
 * which is why some checks come after RunFrames.
 */
#include <gmock/gmock.h>

#include "framework/pool/PoolManager.h"
#include "tests/support/EngineTest.h"

using namespace testing;

namespace Orvane {
namespace {

struct Pools : EngineTest {
    const Template& bus = Template::Register("Vehicles/Bus", [](SceneObject&) {});
    const Template& car = Template::Register("Vehicles/Car", [](SceneObject&) {});
};

TEST_F(Pools, ACopyIsFreeWhileInactive) {
    Pool pool({.name = "Buses", .singlePoolTemplate = &bus, .size = 2});
    // Passing false leaves the copy inactive and therefore still free, so the next call returns
    // the same one.
    SceneObject* first = pool.GetPooledObject(false);
    EXPECT_EQ(pool.GetPooledObject(true), first);
    SceneObject* second = pool.GetPooledObject(true);
    EXPECT_EQ(second->Name(), "Bus 2");
    // Both copies are in use and this pool does not grow, so the answer is null.
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);

    // Hung under another copy, the object must be back under the manager once everything is
    // returned.
    second->SetParent(first);
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(second->Parent()->Name(), "PoolManager");
    EXPECT_EQ(pool.GetPooledObject(true), first);
}

TEST_F(Pools, HandsOutTheFirstCopyGivenBackHoweverItWasSwitchedOff) {
    Pool pool(bus, 4);
    std::vector<SceneObject*> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(pool.GetPooledObject());
    SceneObject& holder = Scene::Create("Holder");
    copies[1]->SetParent(&holder);
    holder.SetActive(false);  // Hidden by an ancestor, and then switched off as well.
    copies[1]->SetActive(false);
    copies[3]->SetActive(false);
    copies[2]->SetActive(false);
    // Copies come out in their order within the pool, not in the order they were switched off: 3
    // went off before 2, yet 2 comes first.
    EXPECT_EQ(pool.GetPooledObject(), copies[1]);
    EXPECT_EQ(pool.GetPooledObject(), copies[2]);
    EXPECT_EQ(pool.GetPooledObject(), copies[3]);
    EXPECT_EQ(pool.GetPooledObject()->Name(), "Bus e5");
}

TEST_F(Pools, GrowsPastCopiesThatWereDestroyed) {
    Pool pool(car, 0);
    pool.GetPooledObject()->Destroy();
    RunFrames(1);
    // The number in the name goes on counting although the first copy is gone.
    EXPECT_EQ(pool.GetPooledObject()->Name(), "Car e2");
}

TEST_F(Pools, TemplatesAreChosenByWeight) {
    Pool pool(
        {.name = "Traffic", .type = PoolType::Multi, .multiPoolTemplatesList = {{&bus, 30}, {&car, 69}}, .size = 1});
    int cars = 0;
    // The copies stay inactive, so the single copy of each template can serve all the draws.
    for (int i = 0; i < 1000; ++i) cars += pool.GetPooledObject(false)->Name().starts_with("Car");
    // The weights add up to 99, so a drawn value of 100 matches no template and is logged as an
    // error. Cars should get about 69 of 100 draws.
    EXPECT_NEAR(cars, 690, 50);
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("value(100) is out of weights sum range"))));
}

TEST_F(Pools, TheRegistryRefusesASecondPoolOfOneNameAndSharesOutWeights) {
    const PoolSettings settings{.name = "Traffic",
                                .type = PoolType::Multi,
                                .multiPoolTemplatesList = {{&bus, 5}, {&car, 39, true}, {&bus, 5}, {&bus, 5}},
                                .size = 1};
    Pool* pool = PoolManager::AddPool(settings);
    EXPECT_EQ(PoolManager::AddPool(settings), nullptr);
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // The weight marked true stays at 39. The other 61 points are split among three templates, 20
    // each, and the one left over goes to the first, which gets 21.
    PoolManager::Instance().RecalculateWeightsAtPool(0);
    const auto weighs = [](int weight) { return Field(&MultiPoolTemplate::weight, weight); };
    EXPECT_THAT(pool->Settings().multiPoolTemplatesList, ElementsAre(weighs(21), weighs(39), weighs(20), weighs(20)));

    PoolManager::DestroyPool(*pool);
    RunFrames(1);
    EXPECT_FALSE(PoolManager::PoolExists("Traffic"));
    EXPECT_EQ(PoolManager::Instance().Object().ChildCount(), 0);
}

}  // namespace
}  // namespace Orvane
