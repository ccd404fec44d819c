#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Quantization.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "world/crowd/BakeAnimData.h"

namespace CrowdAnimation {

/// How exactly baked positions are stored: in 8 bits, or as floats of 16 or 32.
enum class AnimAccuracy { Low, Medium, High };

struct AnimAlias {
    std::string Alias;
    std::string AnimName;
};

/// The bones that move a vertex, and how much each does.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// A character at one level of detail.
struct CharacterLodData {
    std::shared_ptr<Mesh> StaticMesh;  ///< In the bind pose.
    int BoneCount = 0;
    /// Every coordinate of every animated vertex lies between these two.
    Vector2 MinMaxBonePosBounds{-1, 1};
    std::vector<BoneWeight> BoneWeights;
    std::vector<Matrix> BindPoses;  ///< From the character's space to each bone's.
    std::vector<Vector3> Vertices;  ///< Copied from the mesh by the first bake.
};

/// The bone matrices of one clip at one level of detail, kept compressed until they are first needed.
class LodAnimFramesData {
public:
    LodAnimFramesData(int framesDataLength, std::array<BoundedRange, 3> boundedRange,
                      std::vector<std::uint8_t> compressData)
        : framesDataLength(framesDataLength), boundedRange(boundedRange), compressData(std::move(compressData)) {}

    /// Main thread only. Throws on damaged data.
    void Decompress();
    /// Frame after frame, each bone's placement relative to the character.
    const std::vector<Matrix>& Frames();
    /// Lets the matrices go until they are asked for again. Once a clip is baked, only a bone socket needs them.
    void Release() { frames = std::vector<Matrix>(); }

private:
    int framesDataLength;
    std::array<BoundedRange, 3> boundedRange;
    std::vector<std::uint8_t> compressData;
    std::vector<Matrix> frames;
};

struct AnimClip {
    /// Starts the bakes of all levels, the first time that it is called.
    void BakeAnimData(CharacterAsset& asset);
    int NearestFrame(int frame) const { return std::max(0, std::min(frame, FrameCount - 1)); }

    std::string Name;
    float Length = 0;  ///< Seconds.
    float FrameRate = 0;
    int FrameCount = 0;
    bool IsLoop = false;
    std::vector<LodAnimFramesData> LodAnimFrames;
    std::vector<std::unique_ptr<CrowdAnimation::BakeAnimData>> LodAnimDataList;
};

/// The meshes, skeleton and clips that all characters of one kind share. It is always held by a shared pointer, so that
/// a bake can keep it alive, and its levels and clips must not change once a character shows it.
class CharacterAsset : public std::enable_shared_from_this<CharacterAsset> {
public:
    /// For `Resources::Load`: the file `<path>.character.json` and those that it names (see docs/crowd.md).
    static std::shared_ptr<CharacterAsset> Load(const std::string& path);

    /// Holds for the textures that are made from now on.
    static AnimAccuracy& GetAnimAccuracy();

    std::optional<int> GetAnimClipIndexByAlias(std::string_view animAlias);
    std::optional<int> GetAnimClipIndex(std::string_view animName) const;
    std::optional<int> FindBoneIndex(std::string_view boneName) const;
    /// Starts the clip's bakes if this is its first use.
    const BakeAnimData& GetBakeAnimData(int animClipIndex, int lodIndex);
    /// Builds the map once. Throws if an alias is given twice.
    void UpdateAnimAliasMapIndex();

    std::string name;
    std::shared_ptr<Material> material;
    std::vector<std::string> ExportBoneNames;  ///< The bones that get a socket.
    std::vector<AnimAlias> AnimAliasList;
    std::vector<std::string> BoneNames;
    std::vector<CharacterLodData> SkinnedMeshLodList;  ///< The most detailed first.
    std::vector<AnimClip> AnimClips;

    // For whoever authors a character. Playing it needs none of them.
    int MaxFPS = 25;
    float BonePosPrecision = 0.008f;
    int BakeAnimTotalSize = 0;         ///< The pixels of all its clips at all levels.
    Vector2 BakeAnimTextureIdealSize;  ///< The rows of an animation texture that those take.

private:
    std::optional<std::map<std::string, int, std::less<>>> animAliasMapIndex;
};

}  // namespace CrowdAnimation
