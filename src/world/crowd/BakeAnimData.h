#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace CrowdAnimation {

using namespace Engine;

class CharacterAsset;
struct AnimClip;

/// A texture that many bakes share. Their regions lie back to back, row after row, and are never given back.
struct AnimTexture {
    static constexpr int kWidth = 2048;              // The shader knows it too.
    static constexpr int kPixels = kWidth * kWidth;  ///< The most that one holds.

    std::shared_ptr<Texture> texture;
    glm::ivec2 WritePos{0};
    int AvailableSize = kPixels;
    bool NeedApply = false;  ///< Pixels were written since the last upload.
};

/// One clip at one level of detail, as a region of a texture: for frame after frame, a pixel per vertex, whose colour
/// is the vertex's position within the level's bounds.
class BakeAnimData {
public:
    /// Reserves the region and starts the bake. The clip is one of the asset's, and keeps this record.
    BakeAnimData(int lod, AnimClip& animClip, CharacterAsset& asset);
    BakeAnimData(const BakeAnimData&) = delete;

    /// For each character that is loaded: the pixels of all its bakes, which the next texture makes room for. Without
    /// any, a texture has the most rows.
    static void Expect(int pixels);

    /// The pixels are written and uploaded. A bake that fails is logged and never gets ready.
    bool Ready() const { return ready; }
    const AnimTexture& TargetAnimTexture() const { return *targetAnimTexture; }
    glm::ivec2 StartPos() const { return startPos; }
    int Length() const { return length; }

private:
    Routine BakeAnimAsync(int lod, AnimClip& animClip, std::shared_ptr<CharacterAsset> asset);
    void WritePixels(std::span<const Vector3> positions, Vector2 bounds);

    bool ready = false;
    int length;
    AnimTexture* targetAnimTexture;  // Lasts for the run.
    glm::ivec2 startPos;
};

}  // namespace CrowdAnimation
