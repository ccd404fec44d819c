/*
 * Instantiates baked models by path and measures the result, either as the bounds of a whole
 * object tree or as the triangles of one mesh. The measurements are then held against an expected
 * direction, a limit from the station plan or the mesh's own normals. Every test goes through
 * Load, which hands back the root of a new instance.
 */
#include "content/plan/Site.h"
#include "content/tables/Fleet.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

// The baked models, as the game loads them.
namespace Engine {
namespace {

using BakedModels = EngineTest;

SceneObject& Load(const std::string& path) {
    return Template::Get(path).Instantiate();
}

TEST_F(BakedModels, MovingPartsSwingOnTheirJoints) {
    struct Case {
        const char *model, *part;
        Vector3 turn, shouldMove;
    };
    for (const auto& [model, name, turn, shouldMove] : {
             Case{"Models/Facilities/RestroomToilet_1", "Door0", {0, -100, 0}, kForward},
             {"Models/Facilities/RestroomToilet_3", "Door1", {0, -100, 0}, kForward},
             {"Models/Props/ChestCommon", "Lid", {-100, 0, 0}, -kForward},
             {"Models/Props/ChestEpic", "Lid", {-100, 0, 0}, -kForward},
             {"Models/Props/Mascot", "ArmRight", {0, 0, 110}, kUp},
         }) {
        SceneObject* part = Load(model).FindDescendant(name);
        ASSERT_NE(part, nullptr) << model;
        // The centre has to be taken before the turn, since the check below looks at how far it
        // travels and not at where it ends.
        const Vector3 atRest = BoundsOfTree(*part).Center();
        part->SetLocalRotation(Euler(turn));
        // The dot product keeps just the travel along the expected direction. A pivot in the
        // middle of the part would leave its centre almost still and miss the 0.25.
        EXPECT_GT(glm::dot(BoundsOfTree(*part).Center() - atRest, shouldMove), 0.25f) << model;
    }
}

TEST_F(BakedModels, CoarseToiletsDoNotRepeatTheDoors) {
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(Load(fmt::format("Models/Facilities/RestroomToilet_{}_Lod", level)).FindDescendant("Door0"), nullptr);
}

TEST_F(BakedModels, TrainsClearThePlatformsAndTheFootbridge) {
    namespace Plan = Content::Plan;
    for (const Content::TrainDesign& train : Content::kTrains) {
        const Bounds bounds = BoundsOfTree(Load(train.Model()));
        // The model's heights start at its own origin, so the height of the rails is added before
        // comparing with the bridge.
        EXPECT_LT(bounds.max.y + Plan::kRailTop, Plan::kBridgeHeight - 0.4f) << train.id;
        // The wider of the two sides counts, as a model need not be symmetric about its track.
        EXPECT_LT(std::max(-bounds.min.z, bounds.max.z), Plan::kTrackBedWidth / 2) << train.id;
        // Every one reaches past the doors, and a locomotive is at the end that leads.
        EXPECT_GT(bounds.max.x, std::ranges::max(Plan::kTrainDoorsX)) << train.id;
        EXPECT_LT(bounds.Center().x, 0.1f) << train.id;
    }
}

TEST_F(BakedModels, MirroredShapesKeepTheirOutsideOut) {
    for (const char* path : {"Models/Vehicles/Taxi", "Models/Trains/403_Small", "Models/Props/ClockTower"}) {
        const Mesh& mesh = *Load(path).Get<MeshRenderer>()->mesh;
        const std::span indices = mesh.Indices();
        float volume = 0;
        for (std::size_t i = 0; i < mesh.SolidIndexCount(); i += 3) {
            const MeshVertex &a = mesh.Vertices()[indices[i]], &b = mesh.Vertices()[indices[i + 1]],
                             &c = mesh.Vertices()[indices[i + 2]];
            // The cross product points to the side that the vertex order faces. Mirroring a shape
            // flips that order, and without swapping indices it would then oppose the stored
            // normal.
            const Vector3 outward = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GE(glm::dot(outward, a.normal), 0) << path << ", triangle " << i / 3;
            // Summed over a closed mesh this gives six times its volume, positive when the
            // triangles face outwards. It catches a shape whose normals and vertex order are both
            // inside out, which the check above lets pass.
            volume += glm::dot(outward, a.position);
        }
        EXPECT_GT(volume, 0) << path;
    }
}

}  // namespace
}  // namespace Engine
