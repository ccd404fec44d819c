/*
 * Unpacks the bone matrices of clips on demand, starts their bakes when one is first asked for,
 * and finds clips and bones by name. A character turns an alias or name into an index here and
 * then fetches the bake for that index and its level of detail.
 */
#include "world/crowd/CharacterAsset.h"

#include "engine/core/PerRun.h"

namespace CrowdAnimation {
namespace {

// Has to match the stored data: another width would shift all that is read after it.
constexpr int kBitsPerRotationElement = 12;

template <class Range, class Projection = std::identity>
std::optional<int> IndexOf(const Range& range, std::string_view name, Projection nameOf = {}) {
    const auto found = std::ranges::find(range, name, nameOf);
    return found == range.end() ? std::nullopt : std::optional<int>(found - range.begin());
}

}  // namespace

void LodAnimFramesData::Decompress() {
    if (!frames.empty()) return;
    BitReader reader(compressData);
    std::vector<Matrix> matrices;
    // Each matrix takes several bytes, so a damaged count cannot ask for more than the data could hold.
    matrices.reserve(std::min<std::size_t>(framesDataLength, compressData.size()));
    for (int i = 0; i < framesDataLength; ++i) {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the translation comes first in the data.
        const Vector3 translation = reader.ReadVector(boundedRange);
        matrices.push_back(Compose(translation, reader.ReadRotation(kBitsPerRotationElement)));
    }
    // Handed over when complete, so a failure on the way leaves the list empty and not half
    // filled.
    frames = std::move(matrices);
}

const std::vector<Matrix>& LodAnimFramesData::Frames() {
    Decompress();
    return frames;
}

void AnimClip::BakeAnimData(CharacterAsset& asset) {
    // Goes on after the levels that are there, so no level is baked twice and a record's place is
    // its level: with 1 of 3 present, it adds 1 and 2.
    for (auto lod = std::ssize(LodAnimDataList); lod < std::ssize(asset.SkinnedMeshLodList); ++lod)
        LodAnimDataList.push_back(std::make_unique<CrowdAnimation::BakeAnimData>(lod, *this, asset));
}

AnimAccuracy& CharacterAsset::GetAnimAccuracy() {
    struct Setting {
        AnimAccuracy accuracy = AnimAccuracy::Medium;
    };
    // Returned by reference, so callers can change it. A texture takes its format from it when it
    // is made.
    return PerRun<Setting>().accuracy;
}

std::optional<int> CharacterAsset::GetAnimClipIndexByAlias(std::string_view animAlias) {
    UpdateAnimAliasMapIndex();
    const auto found = animAliasMapIndex->find(animAlias);
    return found == animAliasMapIndex->end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> CharacterAsset::GetAnimClipIndex(std::string_view animName) const {
    return IndexOf(AnimClips, animName, &AnimClip::Name);
}

std::optional<int> CharacterAsset::FindBoneIndex(std::string_view boneName) const {
    return IndexOf(BoneNames, boneName);
}

const BakeAnimData& CharacterAsset::GetBakeAnimData(int animClipIndex, int lodIndex) {
    AnimClip& clip = AnimClips.at(animClipIndex);
    clip.BakeAnimData(*this);
    return *clip.LodAnimDataList.at(lodIndex);
}

void CharacterAsset::UpdateAnimAliasMapIndex() {
    // Built once, at the first look-up by alias. It stores indices, so the clips must keep their
    // order from then on.
    if (animAliasMapIndex) return;
    animAliasMapIndex.emplace();
    for (const auto& [alias, animName] : AnimAliasList) {
        const std::optional<int> index = GetAnimClipIndex(animName);
        // An alias for an unknown clip is left out.
        if (index && !animAliasMapIndex->emplace(alias, *index).second)
            throw std::invalid_argument("the alias \"" + alias + "\" is given twice");
    }
}

}  // namespace CrowdAnimation
