/*
 * Turns animation clips into texture pixels, one per vertex and frame. The constructor reserves a
 * region in a shared texture at once, then a routine skins the vertices on a worker, writes them
 * as colours, uploads the texture at the end of the frame and reports ready. The textures, the
 * spare lists and the runner are shared by all bakes of a run.
 */
#include "world/crowd/BakeAnimData.h"

#include <deque>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "world/crowd/CharacterAsset.h"

namespace CrowdAnimation {
namespace {

using Positions = std::vector<Vector3>;

/// Runs the bakes, which outlast the characters and the scene that asked for them.
class BakeRunner : public Component {};

TextureFormat FormatOf(AnimAccuracy accuracy) {
    switch (accuracy) {
        case AnimAccuracy::Low: return TextureFormat::Rgba8;
        case AnimAccuracy::Medium: return TextureFormat::Rgba16F;
        case AnimAccuracy::High: return TextureFormat::Rgba32F;
    }
    throw std::out_of_range("There is no such animation accuracy");
}

/// What all bakes share.
class Bakery {
public:
    // Takes the first texture with enough room, else makes one. The room is not reserved here; the
    // caller must take it off before anyone asks again.
    AnimTexture& TextureWithRoomFor(int pixels) {
        if (pixels > AnimTexture::kPixels) throw std::out_of_range("A clip is too large for an animation texture");
        for (AnimTexture& each : animTextures)
            if (each.AvailableSize >= pixels) return each;
        // The graphics driver fills all of a texture's memory, and the characters rarely need all of it.
        constexpr int kWidth = AnimTexture::kWidth;
        // 5000 pixels expected and 3000 asked for give 3 rows, or 6144 pixels. What is expected
        // beyond a full texture stays counted for the next one.
        const int rows = expectedPixels > 0
                             ? std::clamp((std::max(expectedPixels, pixels) + kWidth - 1) / kWidth, 1, kWidth)
                             : kWidth;
        expectedPixels = std::max(expectedPixels - rows * kWidth, 0);
        const auto texture = std::make_shared<Texture>(kWidth, rows, FormatOf(CharacterAsset::GetAnimAccuracy()));
        texture->filter = Texture::Filter::Nearest;
        texture->keepsPixels = false;
        return animTextures.emplace_back(texture, glm::ivec2(0), rows * kWidth);
    }

    void Expect(int pixels) { expectedPixels += pixels; }

    void Start(Routine bake) {
        if (!runner) {
            SceneObject& object = Scene::Create("CrowdAnimationBakes");
            object.KeepAcrossScenes();
            runner = &object.Add<BakeRunner>();
        }
        runner->StartRoutine(std::move(bake));
    }

    Positions TakeList() {
        if (spareLists.empty()) return {};
        Positions list = std::move(spareLists.back());
        spareLists.pop_back();
        return list;
    }

    void GiveBack(Positions list) {
        // Skin appends, so a leftover entry would push the next bake's pixels out of place. The
        // memory is kept for reuse.
        list.clear();
        spareLists.push_back(std::move(list));
    }

private:
    // A deque, since adding at its end leaves the addresses of the others valid, and bakes keep
    // pointers to them.
    std::deque<AnimTexture> animTextures;
    /// Of the characters loaded, beyond the room of the textures made so far.
    int expectedPixels = 0;
    std::vector<Positions> spareLists;
    Handle<BakeRunner> runner;
};

int PixelNumber(glm::ivec2 pixel) {
    return pixel.x + pixel.y * AnimTexture::kWidth;
}

// The reverse of PixelNumber: (5, 2) is number 4101, and 4101 is (5, 2) again.
glm::ivec2 PixelAt(int number) {
    return {number % AnimTexture::kWidth, number / AnimTexture::kWidth};
}

/// Appends every vertex's position in every frame. It only reads what it is given, and so can run on any thread.
void Skin(const CharacterLodData& level, const std::vector<Matrix>& frames, int frameCount, Positions& positions) {
    // The bind pose takes a vertex into the bone's space, and the frame's matrix takes it out
    // again in the new pose. Frames lie one after another: with 20 bones, bone 3 of frame 2 is
    // matrix 43.
    std::vector<Matrix> moves(level.BoneCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        for (int bone = 0; bone < level.BoneCount; ++bone)
            moves[bone] = frames.at(frame * level.BoneCount + bone) * level.BindPoses.at(bone);
        for (std::size_t vertex = 0; vertex < level.Vertices.size(); ++vertex) {
            const auto& [bones, weights] = level.BoneWeights.at(vertex);
            Vector3 position(0);
            for (std::size_t i = 0; i < bones.size(); ++i)
                position += weights[i] * TransformPoint(moves.at(bones[i]), level.Vertices[vertex]);
            positions.push_back(position);
        }
    }
}

}  // namespace

// The members are set in the order of their declaration: the texture is chosen by length, and the
// start is read from the texture.
BakeAnimData::BakeAnimData(int lod, AnimClip& animClip, CharacterAsset& asset)
    : length(asset.SkinnedMeshLodList.at(lod).StaticMesh->VertexCount() * animClip.FrameCount),
      targetAnimTexture(&PerRun<Bakery>().TextureWithRoomFor(length)),
      startPos(targetAnimTexture->WritePos) {
    targetAnimTexture->AvailableSize -= length;
    // Moved on before the routine starts, so the next bake gets its own region while this one is
    // still running. A length of 100 from (2000, 0) ends at (52, 1).
    targetAnimTexture->WritePos = PixelAt(PixelNumber(startPos) + length);
    // The routine's share of the asset keeps the clip and this record alive until it ends. The
    // asset must therefore be owned by a shared_ptr.
    PerRun<Bakery>().Start(BakeAnimAsync(lod, animClip, asset.shared_from_this()));
}

void BakeAnimData::Expect(int pixels) {
    PerRun<Bakery>().Expect(pixels);
}

Routine BakeAnimData::BakeAnimAsync(int lod, AnimClip& animClip, std::shared_ptr<CharacterAsset> asset) {
    const std::vector<Matrix>& frames = animClip.LodAnimFrames.at(lod).Frames();
    CharacterLodData& level = asset->SkinnedMeshLodList[lod];
    // Filled once per level and before the worker starts, because Skin may only read it.
    if (level.Vertices.empty())
        for (const MeshVertex& vertex : level.StaticMesh->Vertices()) level.Vertices.push_back(vertex.position);
    Positions positions = PerRun<Bakery>().TakeList();
    positions.reserve(length);

    co_await OnWorker([&] { Skin(level, frames, animClip.FrameCount, positions); });
    // Not before the worker is done, since Skin reads the matrices by reference.
    animClip.LodAnimFrames.at(lod).Release();
    WritePixels(positions, level.MinMaxBonePosBounds);

    // Whichever bake gets here first uploads for all that wrote in this frame.
    co_await EndOfFrame();
    if (std::exchange(targetAnimTexture->NeedApply, false)) targetAnimTexture->texture->Apply();
    PerRun<Bakery>().GiveBack(std::move(positions));
    // Last, because a character points its shader at the region as soon as this is set.
    ready = true;
}

void BakeAnimData::WritePixels(std::span<const Vector3> positions, Vector2 bounds) {
    int number = PixelNumber(startPos);
    for (const Vector3& position : positions) {
        // Maps the bounds to 0..1, which Rgba8 can hold: with bounds of -1 and 3, a coordinate of
        // 1 becomes 0.5. The shader is given the same bounds to undo it.
        const Vector3 share = (position - bounds.x) / (bounds.y - bounds.x);
        const glm::ivec2 pixel = PixelAt(number++);
        targetAnimTexture->texture->SetPixel(pixel.x, pixel.y, {share.x, share.y, share.z, 1});
    }
    targetAnimTexture->NeedApply = true;
}

}  // namespace CrowdAnimation
