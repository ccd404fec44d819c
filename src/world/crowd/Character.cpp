/*
 * Plays baked clips on a static mesh. A name or index leads to a clip, the clip and the level of
 * detail to a bake, and the bake to a material shared with like characters. ManualUpdate turns
 * time into a frame number and hands it to the renderer when it has changed. A new asset or level
 * goes through UpdateMesh, which finds the running clip again by name. Mesh, material and shader
 * values are set only once OnCreate has found the renderer.
 */
#include "world/crowd/Character.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "world/crowd/BakeAnimData.h"
#include "world/crowd/CharacterAsset.h"

namespace CrowdAnimation {
namespace {

constexpr ShaderProperty kAnimTexture = "_AnimTexture";
constexpr ShaderProperty kAnimFrameIndex = "_AnimFrameIndex";
constexpr ShaderProperty kVertexCount = "_VertexCount";
constexpr ShaderProperty kAnimStartPos = "_AnimStartPos";
constexpr ShaderProperty kIsAnim = "_IsAnim";
constexpr ShaderProperty kMinMaxBonePosBounds = "_MinMaxBonePosBounds";

struct MaterialCache {
    /// A source material stands for itself under a key with neither mesh nor texture.
    using Key = std::tuple<std::shared_ptr<Mesh>, std::shared_ptr<Material>, std::shared_ptr<Texture>>;

    std::map<Key, std::shared_ptr<Material>> materials;
    // Counts up with each new entry: the first material gets 2000, the second 2001.
    int renderQueue = 2000;
};

}  // namespace

void Character::OnCreate() {
    meshRenderer = &Object().GetOrAdd<MeshRenderer>();
    // Clears the clip, so one that was played before creation does not go on.
    ResetAnimState();
    UpdateMesh();
    InitBoneSocket();
}

void Character::SetAsset(std::shared_ptr<CharacterAsset> newAsset) {
    // The old asset may end here, and the clip, level and bake pointers lead into it. UpdateMesh
    // has to follow directly to replace them.
    asset = std::move(newAsset);
    UpdateMesh();
    InitBoneSocket();
}

void Character::PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop, float speed, bool resetTime) {
    if (!asset) return;
    animState.loop = loop;
    animState.speed = speed;
    const std::optional<int> index = FindClip(animNameOrAlias);
    // A known clip starts at 0 whatever resetTime says. The flag matters for an unknown name,
    // where it rewinds the clip that goes on.
    if (index || resetTime) animState.time = 0;
    if (!index) return Log::Error("Asset:{} 找不到动画:{}", asset->name, animNameOrAlias);
    animState.targetAnimNameOrAlias = animNameOrAlias;
    SetCurrentAnimClipIndex(*index);
}

void Character::PlayAnimByIndex(int animClipIndex, std::optional<bool> loop, float speed, bool /*resetTime*/) {
    if (!asset || animClipIndex < 0 || animClipIndex >= std::ssize(asset->AnimClips)) return;
    // Stores the clip's name, not its index, so that UpdateMesh can find it again in another
    // asset. The frame stays until the next update shows the one for time 0.
    animState = {loop, speed, 0, animState.frameIndex, asset->AnimClips[animClipIndex].Name};
    SetCurrentAnimClipIndex(animClipIndex);
}

std::optional<int> Character::FindClip(std::string_view animNameOrAlias) const {
    // An alias wins over a clip that has the same name.
    const std::optional<int> index = asset->GetAnimClipIndexByAlias(animNameOrAlias);
    return index ? index : asset->GetAnimClipIndex(animNameOrAlias);
}

void Character::SetCurrentAnimClipIndex(int index) {
    currentAnimClip = &asset->AnimClips[index];
    // Starts the bake if the clip has none yet. It must be set before UpdateMaterial, which takes
    // the texture from it.
    currentBakeAnimData = &asset->GetBakeAnimData(index, currentLod);
    // The frame of a longer clip would lie outside this one's region.
    animState.frameIndex = currentAnimClip->NearestFrame(animState.frameIndex);
    needUpdateGpuAnimState = true;
    UpdateMaterial();
}

// Forgets the name too, so a later UpdateMesh has nothing to resume. The values go to the renderer
// at once, without waiting for ManualUpdate.
void Character::ResetAnimState() {
    currentAnimClip = nullptr;
    currentBakeAnimData = nullptr;
    animState = {};
    UpdateMaterial();
    // The source material has no texture for the last clip's values to point into.
    needUpdateGpuAnimState = true;
    UpdateGpuAnimState();
}

// Keeps time, speed and loop when the clip is found again. If the name is unknown to the present
// asset, the character ends up without a clip.
void Character::TryContinuePlayAnim() {
    const std::string& target = animState.targetAnimNameOrAlias;
    if (const std::optional<int> index = asset && !target.empty() ? FindClip(target) : std::nullopt)
        SetCurrentAnimClipIndex(*index);
    else
        ResetAnimState();
}

void Character::ManualUpdate(float deltaTime) {
    UpdateAnim(deltaTime);
    UpdateGpuAnimState();
}

void Character::UpdateAnim(float deltaTime) {
    if (!currentAnimClip || DebugPlay) return;
    // Shown before the time moves on, so a new clip's first frame is not skipped.
    ShowFrameOfTime();
    const float time = animState.time + deltaTime * animState.speed;
    const float length = currentAnimClip->Length;
    // A clip without length cannot loop, since fmod by 0 is not a number; the clamp holds it at 0.
    const bool loops = animState.loop.value_or(currentAnimClip->IsLoop) && length > 0;
    if (!loops)
        animState.time = std::clamp(time, 0.0f, length);
    else
        animState.time = std::abs(time) < length ? time : std::fmod(time, length);
}

void Character::ShowFrameOfTime() {
    // At 30 frames a second, 0.5 s is frame 15. The renderer is only troubled when the number
    // changes. Callers check that there is a clip.
    const int frame = currentAnimClip->NearestFrame(ToInt(animState.time * currentAnimClip->FrameRate));
    if (std::exchange(animState.frameIndex, frame) != frame) needUpdateGpuAnimState = true;
}

void Character::SwitchLod(int lodIndex) {
    if (std::exchange(currentLod, lodIndex) != lodIndex) UpdateMesh();
}

void Character::UpdateMesh() {
    if (!meshRenderer) return;
    currentLodData = asset ? &asset->SkinnedMeshLodList.at(currentLod) : nullptr;
    // Set before the clip is resumed, because UpdateMaterial looks up the material by this mesh.
    meshRenderer->mesh = currentLodData ? currentLodData->StaticMesh : nullptr;
    TryContinuePlayAnim();
    // At once, or the new mesh would be drawn with the old region's values until the next update.
    UpdateGpuAnimState();
}

void Character::UpdateMaterial() {
    if (!meshRenderer) return;
    meshRenderer->material =
        asset && asset->material
            ? GetMaterial(meshRenderer->mesh, asset->material,
                          currentBakeAnimData ? currentBakeAnimData->TargetAnimTexture().texture : nullptr)
            : nullptr;
}

// Characters with the same mesh, source and texture get the same material. The texture is set on a
// copy, so the source stays fit for characters without a clip.
std::shared_ptr<Material> Character::GetMaterial(const std::shared_ptr<Mesh>& mesh,
                                                 const std::shared_ptr<Material>& srcMat,
                                                 const std::shared_ptr<Texture>& animTexture) {
    MaterialCache& cache = PerRun<MaterialCache>();
    // A new key yields an empty entry, which is filled below.
    std::shared_ptr<Material>& material = cache.materials[{animTexture ? mesh : nullptr, srcMat, animTexture}];
    if (!material) {
        material = animTexture ? std::make_shared<Material>(*srcMat) : srcMat;
        if (animTexture) material->SetTexture(kAnimTexture, animTexture);
        material->renderQueue = cache.renderQueue++;
    }
    return material;
}

void Character::UpdateGpuAnimState() {
    if (!needUpdateGpuAnimState || !meshRenderer) return;
    needUpdateGpuAnimState = false;
    // Comes before the check of the bake: sockets take their pose from the clip's matrices and
    // need no texture.
    UpdateBondSocketPos();

    PropertyBlock& block = meshRenderer->properties;
    if (!currentBakeAnimData || !currentBakeAnimData->Ready()) {
        // Forgotten along with the cleared block, so that all values are written again once a bake
        // is ready.
        shownBakeAnimData = nullptr;
        return block.Clear();
    }
    block.SetFloat(kAnimFrameIndex, animState.frameIndex);
    // The region's values are already in the block, and the frame number was all that changed.
    if (std::exchange(shownBakeAnimData, currentBakeAnimData) == currentBakeAnimData) return;
    const Vector2 bounds = currentLodData->MinMaxBonePosBounds;
    block.SetFloat(kVertexCount, currentLodData->StaticMesh->VertexCount());
    block.SetVector(kAnimStartPos, {currentBakeAnimData->StartPos(), 0, 0});
    block.SetFloat(kIsAnim, 1);
    block.SetVector(kMinMaxBonePosBounds, {bounds, bounds});
}

// Gives each exported bone that the asset has a child object, and reuses a child of that name if
// there is one, so whatever hangs on it survives a change of asset.
void Character::InitBoneSocket() {
    if (!asset) return;
    const std::vector<std::string>& exported = asset->ExportBoneNames;
    std::vector<BoneSocket> wanted;
    for (const std::string& boneName : exported) {
        const std::optional<int> bone = asset->FindBoneIndex(boneName);
        if (!bone) continue;
        const std::string name = "BoneSocket_" + boneName;
        SceneObject* existing = Object().FindDescendant(name);
        const BoneSocket socket{*bone, existing ? existing : &Object().AddChild(name)};
        if (std::ranges::count(boneSockets, socket) == 0) socket.Transform->SetActive(true);
        // Sockets are equal if they share the object, so a bone that is exported twice counts
        // once.
        if (std::ranges::count(wanted, socket) == 0) wanted.push_back(socket);
    }
    // Switched off, not destroyed, so a later asset with the same bone can take them up again.
    for (const BoneSocket& socket : boneSockets)
        if (socket.Transform && std::ranges::count(wanted, socket) == 0) socket.Transform->SetActive(false);
    boneSockets = std::move(wanted);
    UpdateBondSocketPos();
}

void Character::UpdateBondSocketPos() {
    if (boneSockets.empty() || !asset) return;
    // The finest level serves whatever level is shown, so a socket does not depend on the level of
    // detail.
    const CharacterLodData& finest = asset->SkinnedMeshLodList.front();
    for (const auto& [bone, transform] : boneSockets) {
        if (!transform || bone >= finest.BoneCount) continue;
        const Matrix pose =
            currentAnimClip && currentAnimClip->FrameCount > 0
                ? currentAnimClip->LodAnimFrames.front().Frames().at(animState.frameIndex * finest.BoneCount + bone)
                : glm::inverse(finest.BindPoses.at(bone));
        // The fourth column of the matrix is the translation.
        transform->SetLocalPosition(pose[3]);
        transform->SetLocalRotation(glm::quat_cast(pose));
    }
}

void Character::DebugNextFrame() {
    if (!currentAnimClip) return;
    // Past the end it starts over, while DebugPrevFrame stops at 0. Neither writes to the
    // renderer: the next ManualUpdate does, even with DebugPlay set.
    animState.time = std::fmod(animState.time + 1 / currentAnimClip->FrameRate, currentAnimClip->Length);
    ShowFrameOfTime();
}

void Character::DebugPrevFrame() {
    if (!currentAnimClip) return;
    animState.time = std::clamp(animState.time - 1 / currentAnimClip->FrameRate, 0.0f, currentAnimClip->Length);
    ShowFrameOfTime();
}

void Character::EditorSwitchAnim(std::optional<int> animClipIndex) {
    ResetAnimState();
    if (animClipIndex) PlayAnimByIndex(*animClipIndex);
}

void Character::EditorSwitchLod(int lodIndex) {
    if (!asset) return;
    // No real level, so that SwitchLod sees a change even if the wanted level is the current one.
    currentLod = -1;
    SwitchLod(lodIndex);
}

void RegisterCharacterTemplates() {
    Template::AddSource([](const std::string& path) -> Template::Builder {
        const auto asset = Resources::Load<CharacterAsset>(Resources::PathOfAddress(path));
        if (!asset) return {};
        // The builder holds its share of the asset, which so stays loaded as long as the builder
        // exists.
        return [asset](SceneObject& object) {
            object.SetLayer(Layer::Named("Passengers"));
            object.Add<Character>(asset);
        };
    });
}

}  // namespace CrowdAnimation
