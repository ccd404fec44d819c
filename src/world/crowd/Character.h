#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace CrowdAnimation {

using namespace Engine;

class BakeAnimData;
class CharacterAsset;
struct AnimClip;
struct CharacterLodData;

/// A child object that follows a bone, for whatever a character is to hold or wear.
struct BoneSocket {
    int BoneIndex = 0;
    Handle<SceneObject> Transform;

    bool operator==(const BoneSocket& other) const { return Transform == other.Transform; }
};

/// One figure of a crowd. It shows a static mesh whose vertices the shader reads from a baked texture, so playing a
/// clip is only counting frames, and all figures of one asset and level of detail are drawn in one call.
class Character : public Component {
public:
    explicit Character(std::shared_ptr<CharacterAsset> asset = nullptr) : asset(std::move(asset)) {}

    /// Starts a clip from its beginning. Without `loop` the clip's own setting holds. An unknown name is logged, and
    /// the current clip goes on with the new settings.
    void PlayAnim(std::string_view animNameOrAlias, std::optional<bool> loop = {}, float speed = 1,
                  bool resetTime = false);
    void PlayAnimByIndex(int animClipIndex, std::optional<bool> loop = {}, float speed = 1, bool resetTime = false);
    void StopAnim() { ResetAnimState(); }
    /// A character has no update of its own: its owner calls this once a frame.
    void ManualUpdate(float deltaTime);
    /// 0 is the most detailed level. The clip goes on where it is.
    void SwitchLod(int lodIndex);

    const std::shared_ptr<CharacterAsset>& Asset() const { return asset; }
    void SetAsset(std::shared_ptr<CharacterAsset> newAsset);
    const std::vector<BoneSocket>& BoneSockets() const { return boneSockets; }
    int CurrentLod() const { return currentLod; }
    int FrameIndex() const { return animState.frameIndex; }
    /// As it was last played; empty without a clip.
    const std::string& TargetAnimNameOrAlias() const { return animState.targetAnimNameOrAlias; }

    // For going through a clip by hand.

    bool DebugPlay = false;  ///< Stops the time.
    void DebugNextFrame();
    void DebugPrevFrame();
    void EditorSwitchAnim(std::optional<int> animClipIndex);
    /// Takes the level anew even if it is the current one; -1 chooses none.
    void EditorSwitchLod(int lodIndex);

private:
    struct AnimState {
        std::optional<bool> loop;
        float speed = 1;
        float time = 0;
        int frameIndex = 0;
        std::string targetAnimNameOrAlias;
    };

    void OnCreate() override;

    std::optional<int> FindClip(std::string_view animNameOrAlias) const;
    void SetCurrentAnimClipIndex(int index);
    void ResetAnimState();
    void TryContinuePlayAnim();
    void UpdateAnim(float deltaTime);
    void ShowFrameOfTime();

    void UpdateMesh();
    void UpdateMaterial();
    static std::shared_ptr<Material> GetMaterial(const std::shared_ptr<Mesh>& mesh,
                                                 const std::shared_ptr<Material>& srcMat,
                                                 const std::shared_ptr<Texture>& animTexture);
    void UpdateGpuAnimState();

    void InitBoneSocket();
    void UpdateBondSocketPos();

    // These three point into the asset.
    AnimClip* currentAnimClip = nullptr;
    const CharacterLodData* currentLodData = nullptr;
    const BakeAnimData* currentBakeAnimData = nullptr;
    /// The bake whose region the renderer has been given, so that a new frame costs one number.
    const BakeAnimData* shownBakeAnimData = nullptr;
    MeshRenderer* meshRenderer = nullptr;  // None until the component is created.
    int currentLod = 0;
    bool needUpdateGpuAnimState = false;
    std::vector<BoneSocket> boneSockets;
    AnimState animState;
    std::shared_ptr<CharacterAsset> asset;
};

/// Makes the path of every character asset the name of a template: an object with a `Character`, on the layer
/// "Passengers".
void RegisterCharacterTemplates();

}  // namespace CrowdAnimation
