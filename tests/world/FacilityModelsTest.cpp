/*
 * Checks the facilities' models in the built station: whether passengers can get to them, and what
 * is drawn by the district's combined mesh and what by the facility itself. The helpers look at
 * which renderers are enabled and put questions to the navigation mesh. Tests build or upgrade
 * through the district, and use the camera command to move between the levels of detail. Upgrades
 * and highlights hand model copies from one facility to another, so the last test also follows
 * where a copy ends up.
 */
#include <gmock/gmock.h>

#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/StationTest.h"
#include "world/StationFile.h"
#include "world/WorldLayers.h"
#include "world/districts/DistrictMeshes.h"
#include "world/facilities/FacilityModel.h"
#include "world/platforms/PlatformController.h"

namespace Railway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FacilityModels : public StationTest {
protected:
    // Each level of detail has its own holder in the district, and the list names those whose
    // renderer is on. It is empty when the combined mesh is hidden.
    static std::vector<int> ShownLods(int districtId) {
        std::vector<int> shown;
        for (int lod = 0; lod < DistrictsManager::LODLevels; ++lod) {
            const SceneObject* holder =
                District(districtId).Object().FindDescendant("MeshFilter_LOD" + std::to_string(lod));
            if (holder->Get<MeshRenderer>()->IsEnabled()) shown.push_back(lod);
        }
        return shown;
    }

    /// Of what the facility draws by itself, outside its district's mesh.
    static std::vector<std::string> OwnMaterials(int facilityId) {
        std::vector<std::string> names;
        // A facility that is part of the combined mesh keeps its renderers but has them disabled,
        // so an empty result means that the district draws it.
        for (const MeshRenderer* renderer : Facility(facilityId).Object().GetAllInChildren<MeshRenderer>())
            if (renderer->IsEnabled()) names.push_back(renderer->material->name);
        return names;
    }

    static void ExpectReachable(Vector3 place, const std::string& what) {
        // A seat lies a little inside the margin that a walker keeps from its furniture.
        constexpr float kLastStep = 0.5f;
        std::vector<Vector3> corners;
        // A path may end short of its goal, so its last corner is measured as well. A failed
        // assertion leaves only this helper, and the caller goes on to the next place.
        ASSERT_TRUE(Navigation::Mesh()->FindPath(Facility(kBusStop).GetRandomPosition(), place, corners)) << what;
        EXPECT_LT(glm::distance(corners.back(), place), kLastStep) << what;
    }

    static void ExpectEveryPointAndDoorReachable() {
        constexpr float kStepFromTrain = 0.5f;
        for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers()) {
            // Facilities that are not built yet are left out; the second run, on the full station,
            // covers them.
            if (facility->Level() == 0) continue;
            // An area point gives another random position at each call, so it is drawn 40 times; a
            // fixed point needs one.
            for (const InteractionPoint* point : facility->Points())
                for (int draw = 0; draw < (facility->isAreaPoint() ? 40 : 1); ++draw)
                    ExpectReachable(point->Position(), fmt::format("point {} of {}", point->Index, id));
            // Checked half a unit in front of the door, where someone getting off would stand.
            for (const TrainDoor* door : facility->Object().GetAllInChildren<TrainDoor>())
                ExpectReachable(door->Position() + door->Forward() * kStepFromTrain, fmt::format("a door of {}", id));
        }
        for (const Json& route : StationFile::Get("routes"))
            for (const Json& area : route.at("points")) ExpectReachable(area.at("position"), "route " + area.dump());
    }

    // The mesh always has some nearest point, so a place counts as walkable only if that point is
    // practically the place itself.
    static bool IsWalkable(Vector3 place) {
        return glm::distance(*Navigation::Mesh()->NearestPoint(place), place) < 0.2f;
    }
};

TEST_F(FacilityModels, EveryPointAndDoorCanBeReachedOnTheNewAndOnTheFullyBuiltStation) {
    ExpectEveryPointAndDoorReachable();
    Do("max-station");
    ExpectEveryPointAndDoorReachable();
}

TEST_F(FacilityModels, FurnitureBlocksTheWayExceptWhileItsDistrictIsRebuilt) {
    const Vector3 machine = Facility(kTicketMachine).Object().Position();
    EXPECT_FALSE(IsWalkable(machine));
    // Nothing waits between these calls, so the way has to open and close at once with the start
    // and the end of the build.
    District(kTicketCenter).Building(2);
    EXPECT_TRUE(IsWalkable(machine));
    District(kTicketCenter).BuildingSpeedUp(1'000'000);
    EXPECT_FALSE(IsWalkable(machine));
}

TEST_F(FacilityModels, DistrictShowsOneCombinedMeshByTheZoomAndNoneWhileItBuilds) {
    // Only the last number changes in these tests: at 10 the finest level is shown, at 35 the next
    // coarser one.
    Do("camera 42 9 10");
    Do("wait 0.1");
    EXPECT_THAT(ShownLods(kTicketCenter), ElementsAre(0));
    EXPECT_THAT(OwnMaterials(kTicketMachine), IsEmpty());

    District(kTicketCenter).Building(2);
    Do("camera 42 9 35");
    Do("wait 0.1");
    EXPECT_THAT(ShownLods(kHall), ElementsAre(1));
    // While the ticket center is rebuilt it shows neither level, though the hall beside it does.
    EXPECT_THAT(ShownLods(kTicketCenter), IsEmpty());
    District(kTicketCenter).BuildingSpeedUp(1'000'000);
    // There is no wait after the speed-up: the mesh has to return at once, and at the level that
    // fits the present zoom.
    EXPECT_THAT(ShownLods(kTicketCenter), ElementsAre(1));
}

TEST_F(FacilityModels, WorkersMoveWhenCloseAndLeaveAStillPlainerCopyInTheCoarseMesh) {
    Do("max-station");
    // Counts the enabled renderers of all workers, either those inside the still copy or those
    // outside it, which belong to the moving figure.
    const auto shownParts = [](bool ofStill) {
        int shown = 0;
        for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
            for (Animator* worker : facility->Object().GetAllInChildren<Animator>()) {
                if (worker->Object().GetLayer() != WorldLayers::Passengers()) continue;  // A door.
                const SceneObject* still = worker->Object().FindDescendant(DistrictMeshes::kStillWorker);
                EXPECT_NE(still, nullptr) << id;
                for (const MeshRenderer* part : worker->Object().GetAllInChildren<MeshRenderer>())
                    shown += part->IsEnabled() && (still && part->Object().IsWithin(*still)) == ofStill;
            }
        return shown;
    };
    Do("camera 42 9 10");
    Do("wait 0.1");
    EXPECT_GT(shownParts(false), 0);
    EXPECT_EQ(shownParts(true), 0);
    Do("camera 42 9 35");
    Do("wait 0.1");
    // From afar neither version is drawn by itself, because the still copy is already part of the
    // coarse combined mesh.
    EXPECT_EQ(shownParts(false), 0);
    EXPECT_EQ(shownParts(true), 0);
}

// One that is not would be drawn twice, in both levels of detail.
TEST_F(FacilityModels, EveryBuiltModelIsFitToBeCombined) {
    for (const auto& [id, facility] : DistrictsManager::Instance().FacilityControllers())
        for (int level = 1; level <= facility->MaxLevel(); ++level) {
            const FacilityData& row = facility->TbFacilityData();
            // A level that keeps the model of the one below has nothing new to test. Level 1 is
            // compared with row 0, the unbuilt spot.
            if (row.AtLevel(level).ModelId == row.AtLevel(level - 1).ModelId) continue;
            facility->Model().CreateModel(level);
            // A disabled renderer is the sign that the model was accepted for the combined mesh.
            EXPECT_FALSE(facility->Model().Detailed()->Get<MeshRenderer>()->IsEnabled()) << id << " at " << level;
        }
}

TEST_F(FacilityModels, HighlightStandsForAnUnbuiltFacilityAndFollowsItsUpgrade) {
    DistrictController& tickets = District(kTicketCenter);
    // Kept to show later that the very same object comes back after the highlight.
    const SceneObject* spot = Facility(kSecondTicketMachine).Model().Detailed();
    tickets.FocusTo(kSecondTicketMachine);
    EXPECT_THAT(OwnMaterials(kSecondTicketMachine), ElementsAre("RailwayHighlight"));

    // The hidden spot is not free for another facility to take.
    Facility(kSecondTicketMachine + 1).Model().CreateModel(0);
    tickets.DeFocusCurrent();
    // Had the spot been given up while it was hidden, the neighbour's new model could have taken
    // it and it would now have another parent.
    EXPECT_EQ(spot->Parent(), &Facility(kSecondTicketMachine).Object());
    // An unbuilt spot is not in the combined mesh, so it is drawn by itself in the ordinary
    // material.
    EXPECT_THAT(OwnMaterials(kSecondTicketMachine), ElementsAre("Railway"));

    tickets.FocusTo(kSecondTicketMachine);
    tickets.UpdateFacility(kSecondTicketMachine, 1);
    // The upgrade replaces the model while it is in focus, and the highlight has to pass to the
    // new one.
    EXPECT_THAT(OwnMaterials(kSecondTicketMachine), ElementsAre("RailwayHighlight"));
    tickets.DeFocusCurrent();
    // This one gets the copy that was the highlight.
    tickets.UpdateFacility(kSecondTicketMachine + 1, 1);
    // Both are built now and drawn by the district. A reused copy that kept its highlight or its
    // enabled renderer would show up here.
    EXPECT_THAT(OwnMaterials(kSecondTicketMachine), IsEmpty());
    EXPECT_THAT(OwnMaterials(kSecondTicketMachine + 1), IsEmpty());
}

}  // namespace
}  // namespace Railway
