/*
 * Builds a small walkable world from flat strips and sends one agent through it, then looks at the
 * trail, the time taken and the final place. Cuts take effect at Navigation::ForceUpdate, so the
 * usual order is to change the cuts, force the update, call Send and then Walk. The later tests
 * need no such world: they check distances along a rounded path and rays against box colliders.
 */
#include "engine/navigation/BezierPath.h"
#include "engine/navigation/BoxCollider.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Two yards, 0..40 and 50..70 in x, joined only by a footbridge 4 high whose first stair stands in the first yard.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        std::vector<Vector3> corners;
        // Adds two triangles for a rectangle whose height changes along x only, from y0 to y1.
        const auto strip = [&](float x0, float y0, float x1, float y1, float z0, float z1) {
            corners.insert(corners.end(),
                           {{x0, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y0, z0}, {x1, y1, z1}, {x0, y0, z1}});
        };
        strip(0, 0, 40, 0, 0, 40);
        strip(50, 0, 70, 0, 0, 40);
        // The stairs rise 4 over a run of 8. The deck passes over the end of the first yard and
        // the gap from 40 to 50, and comes down inside the second yard.
        strip(22, 0, 30, 4, 30, 33);
        strip(30, 4, 55, 4, 30, 33);
        strip(55, 4, 63, 0, 30, 33);
        Navigation::Build(corners);
        // Keeps cuts from being applied by frames alone, so that each test chooses the moment with
        // ForceUpdate.
        Navigation::SetUpdateInterval(-1);
        agent.speed = 3;
    }

    static NavigationCut& AddCut(Vector3 at, Vector3 size) {
        NavigationCut& cut = Scene::Create("cut").Add<NavigationCut>();
        cut.Object().SetPosition(at);
        cut.size = size;
        return cut;
    }

    // Puts the walker at its start and searches at once, so the path rests on the last navigation
    // update.
    void Send(Vector3 from, Vector3 to) {
        walker.SetPosition(from);
        agent.destination = to;
        agent.SearchPath();
    }

    /// Every place on the way.
    std::vector<Vector3> Walk() {
        std::vector<Vector3> trail;
        // The cap ends the loop when the agent never reports arrival. At speed 3 a tick covers
        // 0.05, so the number of places also measures the way.
        while (!agent.ReachedDestination() && trail.size() < 10'000) {
            agent.Tick(1 / 60.0f);
            trail.push_back(walker.Position());
        }
        return trail;
    }

    // Walks the path to its end while checking, so another question needs a new Send first.
    bool WalksThrough(const NavigationCut& cut) {
        return std::ranges::any_of(Walk(), [&](Vector3 place) { return cut.Box().Contains(place); });
    }

    SceneObject& walker = Scene::Create("walker");
    NavigationAgent& agent = walker.Add<NavigationAgent>();
};

TEST_F(NavigationTest, OpenGroundIsCrossedInAStraightLine) {
    for (const Vector3& to : {Vector3(38, 0, 17), Vector3(15, 0, 27), Vector3(37, 0, 5)}) {
        Send({2, 0, 3}, to);
        // Ticks times 0.05 is the length walked; a detour of more than 0.1 would fail.
        EXPECT_NEAR(Walk().size() * 3 / 60.0f, glm::distance({2, 0, 3}, to), 0.1f);
        EXPECT_EQ(walker.Position(), to);
        EXPECT_GT(glm::dot(walker.Forward(), Normalized(to - Vector3(2, 0, 3))), 0.999f);
    }
}

TEST_F(NavigationTest, APathGoesRoundANewCutFromTheForcedUpdateOn) {
    NavigationCut& cut = AddCut({12, 0, 10}, {2, 2, 8});
    RunFrames(2);
    Send({2, 0, 10}, {30, 0, 10});
    // Two frames have passed since the cut was added, but no forced update, so the old ground
    // still counts.
    EXPECT_TRUE(WalksThrough(cut));

    Send({2, 0, 10}, {30, 0, 10});
    // 0.3 s brings the walker only 0.9 along, well short of the cut. The update must then turn it
    // aside without another search being asked for.
    agent.Tick(0.3f);
    Navigation::ForceUpdate();
    EXPECT_FALSE(WalksThrough(cut)) << "already under way";
    EXPECT_EQ(walker.Position(), Vector3(30, 0, 10));

    cut.SetActive(false);
    Navigation::ForceUpdate();
    Send({2, 0, 10}, {30, 0, 10});
    EXPECT_TRUE(WalksThrough(cut));
}

TEST_F(NavigationTest, TheFootbridgeIsClimbedAtItsTrueHeightAndCanBePassedUnder) {
    // This cut stands on the ground beneath the deck and must not close the deck above it.
    AddCut({35, 0, 31.5f}, {2, 2, 6});
    Navigation::ForceUpdate();
    Send({38, 0, 31}, {52, 0, 31});
    ASSERT_TRUE(agent.IsPathComplete());
    float lastHeight = 0;
    for (const Vector3& place : Walk()) {
        ASSERT_NEAR(place.y, lastHeight, 0.45f) << "at " << place.x << ", " << place.z;
        lastHeight = place.y;
        // The lowest of the three is the bridge's height at this x: 2 at x = 26, 4 from 30 to 55,
        // and 2 again at 59.
        const float deck = std::min({(place.x - 22) / 2, 4.0f, (63 - place.x) / 2});
        // Over the gap there is no ground, so the walker has to be on the bridge there even if its
        // height says otherwise.
        const bool mustBeOnBridge = place.y > 0 || (place.x > 40 && place.x < 50);
        ASSERT_NEAR(place.y, mustBeOnBridge ? deck : 0, 0.001f) << "at " << place.x << ", " << place.z;
    }
    EXPECT_EQ(walker.Position(), Vector3(52, 0, 31));

    Send({38, 0, 25}, {38, 0, 38});
    // The straight way is 13 long, or 260 ticks, which leaves no room for a detour round the
    // bridge.
    EXPECT_LT(Walk().size(), 265u);
}

TEST_F(NavigationTest, ASeatInsideACutIsReachedAndLeftEvenBesideAScrapOfGround) {
    // The four cuts form a ring that encloses a scrap of ground from 9 to 11. The seat at 11.2 is
    // closer to that scrap than to the open ground beyond 12, yet the scrap leads nowhere.
    for (const Vector3& side : {kRight, -kRight}) AddCut(Vector3(10, 0, 10) + side * 1.5f, {1, 2, 4});
    for (const Vector3& side : {kForward, -kForward}) AddCut(Vector3(10, 0, 10) + side * 1.5f, {4, 2, 1});
    Navigation::ForceUpdate();
    const Vector3 seat{11.2f, 0, 10};
    for (const auto& [from, to] : {std::pair{Vector3(2, 0, 2), seat}, {seat, Vector3(2, 0, 2)}}) {
        Send(from, to);
        Walk();
        EXPECT_EQ(walker.Position(), to);
    }
}

TEST_F(NavigationTest, WithoutAWayTheWalkerStopsShortAndGoesOnWhenOneOpens) {
    NavigationCut& gate = AddCut({45, 4, 31.5f}, {1, 2, 6});
    Navigation::ForceUpdate();
    Send({5, 0, 5}, {65, 0, 5});
    Walk();
    EXPECT_FALSE(agent.IsPathComplete());
    EXPECT_LT(walker.Position().x, 45);

    gate.Object().Destroy();
    RunFrames(1);
    Navigation::ForceUpdate();
    // Send is not called again, so the agent must take up the opened way itself. It gets a tick
    // first because Walk ends at once for an agent that still counts as arrived.
    agent.Tick(0.1f);
    Walk();
    EXPECT_EQ(walker.Position(), Vector3(65, 0, 5));
}

using PathTest = EngineTest;

TEST_F(PathTest, ARoundedRoadIsFollowedAtAnEvenPaceAndStopsAtItsEnds) {
    SceneObject& road = Scene::Create("road");
    road.SetPosition({100, 0, 0});
    const auto& path = road.Add<BezierPath>(BezierPath::Rounded(std::vector<Vector3>{{}, {20, 0, 0}, {20, 0, 20}}, 5));
    // Rounding takes 5 off each leg of 20, leaving 30, and adds a quarter circle of radius 5,
    // which is 2.5 pi.
    EXPECT_NEAR(path.Length(), 30 + 2.5f * kPi, 0.02f);
    for (float d = 0; d + 0.1f < path.Length(); d += 0.1f)
        ASSERT_NEAR(glm::distance(path.PointAtDistance(d), path.PointAtDistance(d + 0.1f)), 0.1f, 0.001f) << d;
    // Distances beyond either end stay at that end, and results are in world space, moved by the
    // road's 100.
    EXPECT_EQ(path.PointAtDistance(-5), Vector3(100, 0, 0));
    EXPECT_EQ(path.PointAtDistance(99), Vector3(120, 0, 20));
    EXPECT_GT(path.DirectionAtDistance(99).z, 0.999f);
    EXPECT_LT(glm::distance(path.ClosestPoint({107.3f, 0, -4}), Vector3(107.3f, 0, 0)), 0.001f);
}

TEST_F(PathTest, ARayHitsTheNearestActiveColliderOfItsLayersWithinReach) {
    const Layer ground = Layer::Named("Ground");
    const auto slab = [](float top, Layer layer) -> SceneObject& {
        SceneObject& object = Scene::Create("slab");
        object.SetLayer(layer);
        // The unit box is doubled by the scale, so its upper face lies 1 above the centre, at top.
        object.SetPosition({0, top - 1, 0});
        object.SetLocalScale(2);
        object.Add<BoxCollider>(Bounds::Around({}, Vector3(1)));
        return object;
    };
    slab(0, ground);
    SceneObject& upper = slab(3, ground);
    slab(5, Layer());
    // At x 0.9 the ray meets the slabs only if their scale is applied, since the unscaled box ends
    // at 0.5.
    const Ray down{{0.9f, 8, 0}, -kUp};
    EXPECT_FLOAT_EQ(CastRay(down)->point.y, 5);
    // A reach of 7 ends at y 1: the slab at 3 is hit, the one at 0 is not, and the one at 5 is on
    // another layer.
    EXPECT_EQ(&CastRay(down, 7, ground.Mask())->object, &upper);
    upper.SetActive(false);
    EXPECT_FALSE(CastRay(down, 7, ground.Mask()));
    EXPECT_FLOAT_EQ(CastRay(down, 9, ground.Mask())->distance, 8);
}

}  // namespace
}  // namespace Engine
