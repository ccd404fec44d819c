/*
 * Bakes each passenger kind into a mesh per level of detail, one file with the frames of all its
 * clips, and a JSON description that ties them together. Meshes and frames both follow the order
 * of kLevels, so an index into SkinnedMeshLodList fits LodAnimFrames too. The clips share one
 * BitWriter, and their entries tell by offset and size where in the file their frames lie.
 */
#include "content/characters/Characters.h"

#include "content/characters/Clips.h"
#include "content/characters/Figure.h"
#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/tables/Fleet.h"
#include "engine/animation/Quantization.h"
#include "engine/core/Json.h"

using namespace Engine;

namespace Content {
namespace {

using namespace Characters;

struct Level {
    Detail detail;
    int budget;
};
// The position here is the number in the mesh's name: the fine level is _Lod0, the coarse one
// _Lod1.
constexpr Level kLevels[] = {{Detail::Fine, Budget::kFigure}, {Detail::Coarse, Budget::kCoarseFigure}};

/// Every joint and every vertex stays within this, on all three axes.
constexpr BoundedRange kRange{-1, 2, 0.002f};
// Unlike the range of positions, this is not written to the description, so a reader of the frames
// has to use the same number.
constexpr int kBitsPerRotationElement = 12;
/// Faint, since limbs move away from what shaded them.
constexpr Occlusion kOcclusion{.reach = 0.3f, .strength = 0.22f, .ground = false};

/// Appends a clip's frames and answers where they are.
Json WriteFrames(BitWriter& writer, const Person& person, const Clip& clip, Detail detail) {
    const std::size_t offset = writer.Bytes().size();
    for (int frame = 0; frame < clip.frameCount; ++frame) {
        // The phase stops short of 1, which in a looping clip would show the pose of 0 again: 20
        // frames run from 0 to 0.95.
        for (const Matrix& bone : Solve(clip.poseAt(person, float(frame) / clip.frameCount), detail)) {
            // Column 3 of the matrix is the bone's position. Only that and the rotation are
            // stored, so a scale would be lost.
            writer.WriteVector(bone[3], {kRange, kRange, kRange});
            writer.WriteRotation(glm::quat_cast(bone), kBitsPerRotationElement);
        }
    }
    const Json range{kRange.min, kRange.max, kRange.precision};
    return {{"matrices", clip.frameCount * kBoneCount},
            {"boundedRange", {range, range, range}},
            {"offset", offset},
            {"size", writer.Bytes().size() - offset}};
}

void WritePassenger(Bake& bake, int id) {
    const Person& person = PersonOf(id);
    const std::string path = PassengerModel(id);
    Json asset{{"Material", "Crowd"},
               {"BonePosPrecision", kRange.precision},
               {"ExportBoneNames", Json::array()},
               {"AnimAliasList", Json::array()},
               {"BoneNames", kBoneNames},
               {"Frames", path + ".frames"}};

    for (int lod = 0; const Level& level : kLevels) {
        const std::string mesh = fmt::format("{}_Lod{}", path, lod++);
        // Solved anew for each level, as the placements depend on the detail. The mesh is drawn
        // around the standing pose.
        const Placements bones = Solve(Standing(person), level.detail);
        WriteModel(bake, mesh, Draw([&](Sketch s) { DrawFigure(s, person, bones); }, level.detail), level.budget,
                   kOcclusion);
        asset["SkinnedMeshLodList"].push_back(
            {{"StaticMesh", mesh}, {"MinMaxBonePosBounds", {kRange.min, kRange.max}}});
    }

    BitWriter frames;
    for (const Clip& clip : Clips(PassengerSpeed(id))) {
        Json entry{{"Name", clip.name},
                   {"Length", clip.seconds},
                   {"FrameRate", clip.frameCount / clip.seconds},
                   {"FrameCount", clip.frameCount},
                   {"IsLoop", true}};
        for (const Level& level : kLevels)
            entry["LodAnimFrames"].push_back(WriteFrames(frames, person, clip, level.detail));
        asset["AnimClips"].push_back(std::move(entry));
    }
    // Built from a pair of iterators, so zero bytes among the frames do not end the string.
    bake.Write(path + ".frames", std::string(frames.Bytes().begin(), frames.Bytes().end()));
    bake.Write(path + ".character.json", asset.dump());
}

}  // namespace

void BakePassengers(Bake& bake) {
    // Indices start at 0 and ids at 1. The calls run side by side and share the bake, while the
    // writer and the description belong to each call.
    InParallel(kPassengerKinds, [&](std::size_t index) { WritePassenger(bake, static_cast<int>(index) + 1); });
}

}  // namespace Content
