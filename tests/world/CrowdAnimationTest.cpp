/*
 * Checks crowd figures whose skinned vertices are baked into a texture, one pixel per vertex and
 * frame, and looked up there when drawn. Most tests build a two-bone puppet in memory, and Shown
 * repeats the shader's lookup so that the results can be compared with positions worked out by
 * hand. Asking for a clip only reserves its place in a texture; the bake is done in a later frame,
 * which is why tests call RunFrames before they expect baked positions. The last two tests use the
 * real passenger kinds, for their walk and for the number of draw calls.
 */
#include <gmock/gmock.h>

#include "data/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlayTest.h"
#include "world/crowd/Character.h"
#include "world/crowd/CharacterAsset.h"

namespace CrowdAnimation {
namespace {

using testing::ElementsAre;

/// At ten frames a second. "Root" stands still, and "Hand" rises from y = 1 by 0.1 a frame while turned about y.
AnimClip Rising(std::string name, int frameCount, bool isLoop) {
    // The writer and the clip get the same ranges, because positions are packed relative to them.
    const std::array<BoundedRange, 3> ranges{{{-4, 4}, {-4, 4}, {-4, 4}}};
    BitWriter writer;
    for (int frame = 0; frame < frameCount; ++frame) {
        writer.WriteVector({0, 0, 0}, ranges);
        writer.WriteRotation(kNoRotation, 12);
        writer.WriteVector({0, 1 + 0.1f * frame, 0}, ranges);
        writer.WriteRotation(Euler({0, 90, 0}), 12);
    }
    AnimClip clip{std::move(name), frameCount / 10.0f, 10, frameCount, isLoop};
    // Both levels of detail get the same data, with two bone entries for each frame: position and
    // rotation of the root, then of the hand.
    clip.LodAnimFrames.assign(2, {2 * frameCount, ranges, writer.Bytes()});
    return clip;
}

/// Every vertex is at (0, 1, 1) and belongs to the hand by three quarters.
CharacterLodData Level(int vertexCount) {
    CharacterLodData level{std::make_shared<Mesh>(), 2, {-2, 2}};
    level.StaticMesh->Set(std::vector<MeshVertex>(vertexCount, {.position = {0, 1, 1}}), {});
    level.BoneWeights.assign(vertexCount, {{0, 1}, {0.25f, 0.75f}});
    // A bind pose takes a vertex into the space of its bone. For the hand, which rests at y = 1,
    // the vertex (0, 1, 1) becomes (0, 0, 1).
    level.BindPoses = {Matrix(1), Compose({0, -1, 0})};
    return level;
}

std::shared_ptr<CharacterAsset> Puppet() {
    auto asset = std::make_shared<CharacterAsset>();
    asset->name = "Puppet";
    asset->material = Material::Find("Crowd");
    asset->BoneNames = {"Root", "Hand"};
    // "Greet" plays "Wave". "Bow" is both the name of a clip and an alias for a clip that does not
    // exist, and the tests expect the clip itself to play.
    asset->AnimAliasList = {{"Greet", "Wave"}, {"Bow", "Missing"}};
    asset->SkinnedMeshLodList = {Level(300), Level(3)};
    asset->AnimClips.push_back(Rising("Wave", 10, true));
    asset->AnimClips.push_back(Rising("Bow", 4, false));
    return asset;
}

MeshRenderer& RendererOf(const Character& character) {
    return *character.Object().Get<MeshRenderer>();
}

/// Where the shader puts a vertex.
Vector3 Shown(const Character& character, int vertex) {
    const MeshRenderer& renderer = RendererOf(character);
    const PropertyBlock& values = renderer.properties;
    // Without animation the mesh's own vertices are shown, which is the bind pose.
    if (values.GetFloat("_IsAnim") == 0) return renderer.mesh->Vertices()[vertex].position;
    const Vector4 start = values.GetVector("_AnimStartPos"), bounds = values.GetVector("_MinMaxBonePosBounds");
    // A region is one run of pixels that goes on from row to row. In a region that starts at pixel
    // 0, vertex 299 of frame 6 with 300 vertices is pixel 6 * 300 + 299 = 2099, which is column 51
    // of row 1.
    const int pixel =
        ToInt(start.x + start.y * 2048 + values.GetFloat("_AnimFrameIndex") * values.GetFloat("_VertexCount")) + vertex;
    const Color share = renderer.material->GetTexture("_AnimTexture")->GetPixel(pixel % 2048, pixel / 2048);
    // A colour holds each coordinate as a share of the way between the bounds: between -2 and 2, a
    // share of 0.8625 means 1.45.
    return bounds.x + Vector3(share.r, share.g, share.b) * (bounds.y - bounds.x);
}

class CrowdAnimationTest : public EngineTest {
protected:
    Character& Add() { return Scene::Create("Figure").Add<Character>(asset); }

    static std::vector<int> FramesOver(Character& character, int updates, float seconds) {
        std::vector<int> frames;
        for (int i = 0; i < updates; ++i) {
            character.ManualUpdate(seconds);
            frames.push_back(character.FrameIndex());
        }
        return frames;
    }

    // An update shows the time reached before it and only then adds its own seconds, so it takes a
    // second, empty update to show the new time.
    static void Advance(Character& character, float seconds) {
        character.ManualUpdate(seconds);
        character.ManualUpdate(0);
    }

    std::shared_ptr<CharacterAsset> asset = Puppet();
};

TEST_F(CrowdAnimationTest, ClipsWrapOrStopAndRestartWhenPlayedAgain) {
    Character& figure = Add();
    figure.PlayAnim("Greet", {}, 2);
    // At double speed each update adds 0.31 seconds, so the times shown are 0, 0.31, 0.62, 0.93
    // and 1.24; the last wraps round to frame 2.
    EXPECT_THAT(FramesOver(figure, 5, 0.155f), ElementsAre(0, 3, 6, 9, 2));
    figure.PlayAnim("Wave", false);
    // Here the argument overrides the clip's own looping: 1.24 seconds is past the end and stays
    // at the last frame, 9. The first 0 shows that playing the same clip again restarts it.
    EXPECT_THAT(FramesOver(figure, 4, 0.62f), ElementsAre(0, 6, 9, 9));
    figure.PlayAnim("Bow");
    EXPECT_THAT(FramesOver(figure, 4, 0.21f), ElementsAre(0, 2, 3, 3));

    // An unknown name is logged and "Bow" stays the clip, but it restarts and now loops: 0.42
    // seconds is 0.02 into its second round, hence frame 0 at the end.
    figure.PlayAnim("Dance", true, 1, true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Asset:Puppet 找不到动画:Dance"));
    EXPECT_THAT(FramesOver(figure, 3, 0.21f), ElementsAre(0, 2, 0));
}

TEST_F(CrowdAnimationTest, AClipCanBeSteppedThroughByHand) {
    Character& figure = Add();
    figure.DebugPlay = true;
    figure.EditorSwitchAnim(0);
    // In debug play the passing of time does not move the frame.
    EXPECT_THAT(FramesOver(figure, 2, 0.5f), ElementsAre(0, 0));
    for (int i = 0; i < 2; ++i) figure.DebugNextFrame();
    EXPECT_EQ(figure.FrameIndex(), 2);
    // One step more than was made forwards: stepping back stops at frame 0, even in a looping
    // clip.
    for (int i = 0; i < 3; ++i) figure.DebugPrevFrame();
    EXPECT_EQ(figure.FrameIndex(), 0);
}

TEST_F(CrowdAnimationTest, ShowsItsBindPoseUntilTheBakeIsReadyAndKeepsItsFrameAcrossLevels) {
    Character& figure = Add();
    figure.PlayAnim("Wave");
    // The clip's time runs on while the bake is pending, so the next 0.5 seconds lead to 0.65 and
    // frame 6.
    Advance(figure, 0.15f);
    EXPECT_EQ(Shown(figure, 0), Vector3(0, 1, 1));

    RunFrames(1);
    Advance(figure, 0.5f);
    // At frame 6 the hand is at y = 1.6 and its quarter turn takes (0, 0, 1) to (1, 0, 0), so the
    // hand alone would put the vertex at (1, 1.6, 0). Three quarters of that and one quarter of
    // the root's (0, 1, 1) give this place.
    const Vector3 atFrame6{0.75f, 1.45f, 0.25f};
    EXPECT_LT(glm::distance(Shown(figure, 299), atFrame6), 0.01f) << "this pixel lies past the end of a row";
    figure.SwitchLod(1);
    EXPECT_EQ(RendererOf(figure).mesh->VertexCount(), 3);
    EXPECT_LT(glm::distance(Shown(figure, 2), atFrame6), 0.01f);

    figure.StopAnim();
    EXPECT_EQ(RendererOf(figure).material, asset->material);
    EXPECT_EQ(Shown(figure, 2), Vector3(0, 1, 1));
    EXPECT_EQ(figure.CurrentLod(), 1);
}

TEST_F(CrowdAnimationTest, AShorterClipIsNeverReadAtTheLastOnesFrame) {
    asset->ExportBoneNames = {"Hand"};
    Character& figure = Add();
    // A second figure asks for "Bow" so that it too is baked in the coming frame.
    Add().PlayAnim("Bow");
    figure.PlayAnim("Wave");
    RunFrames(1);
    Advance(figure, 0.95f);
    figure.PlayAnim("Bow");
    figure.SwitchLod(1);
    // No update has run since the change of clip, so the figure would still be at frame 9 of
    // "Wave". It has to be held to the last frame of "Bow", 3, where y is 0.75 * 1.3 + 0.25 =
    // 1.225.
    EXPECT_NEAR(Shown(figure, 2).y, 1.225f, 0.01f);
}

TEST_F(CrowdAnimationTest, SocketsFollowTheirBonesWhileTheyAreExported) {
    // The puppet has no bone "Tail"; such a name is passed over and makes no socket.
    asset->ExportBoneNames = {"Tail", "Hand"};
    Character& figure = Add();
    ASSERT_EQ(figure.BoneSockets().size(), 1);
    SceneObject& socket = *figure.Object().FindDescendant("BoneSocket_Hand");
    EXPECT_EQ(socket.LocalPosition(), Vector3(0, 1, 0));
    figure.PlayAnim("Wave");
    Advance(figure, 0.55f);
    EXPECT_NEAR(socket.LocalPosition().y, 1.5f, 0.002f);
    // The hand's quarter turn about y points its forward axis along x.
    EXPECT_NEAR(socket.Forward().x, 1, 0.002f);

    // The new puppet exports no bones. The old socket leaves the list and is switched off, but the
    // object must live on, as it is still referred to here. The clip keeps its frame.
    figure.SetAsset(Puppet());
    EXPECT_TRUE(figure.BoneSockets().empty());
    EXPECT_FALSE(socket.IsActive());
    EXPECT_EQ(figure.FrameIndex(), 5);
}

TEST_F(CrowdAnimationTest, RegionsFillATextureExactlyAndAreUploadedTogether) {
    // One frame of both levels takes 2046 + 2 = 2048 pixels, exactly one row. "Wave" fills 10 rows
    // and "Long" 2038, together the 2048 rows of a full texture. Level 1 of "Wave" follows its
    // level 0, which takes 2046 * 10 = 20460 pixels: 9 rows and 2028 pixels.
    asset->SkinnedMeshLodList = {Level(2046), Level(2)};
    asset->AnimClips.push_back(Rising("Long", 2038, true));
    asset->AnimClips.push_back(Rising("Empty", 0, true));
    const BakeAnimData &wave = asset->GetBakeAnimData(0, 1), &filling = asset->GetBakeAnimData(2, 1);
    const BakeAnimData &bow = asset->GetBakeAnimData(1, 0), &empty = asset->GetBakeAnimData(3, 0);
    EXPECT_EQ(wave.StartPos(), glm::ivec2(2028, 9));
    EXPECT_EQ(&filling.TargetAnimTexture(), &wave.TargetAnimTexture());
    EXPECT_EQ(wave.TargetAnimTexture().AvailableSize, 0);
    // The four rows of "Bow" find no room in the full texture, so a second one is begun.
    EXPECT_NE(&bow.TargetAnimTexture(), &wave.TargetAnimTexture());

    RunFrames(1);
    EXPECT_TRUE(wave.Ready() && filling.Ready() && bow.Ready() && empty.Ready());
    // Several regions were baked into this texture in the frame, yet it was uploaded once.
    EXPECT_EQ(wave.TargetAnimTexture().texture->Revision(), 1);
}

TEST_F(CrowdAnimationTest, ABakeThatFailsIsLoggedAndHarmsNoOther) {
    // The puppet has bones 0 and 1 only, so this index makes the bake of level 0 fail.
    asset->SkinnedMeshLodList[0].BoneWeights[7].bones[3] = 2;
    Add().PlayAnim("Wave");
    // The second frame shows that a failed bake is not tried, and logged, again.
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(asset->GetBakeAnimData(0, 0).Ready());
    EXPECT_TRUE(asset->GetBakeAnimData(0, 1).Ready());
}

TEST_F(CrowdAnimationTest, EveryPassengerWalksWithoutSlidingAndAllClipsShareOneTexture) {
    RegisterCharacterTemplates();
    Cfg::railway::TableManager::Init();
    // As in the game, every kind is loaded before the first bake, so that the texture makes room for them all.
    std::vector<Character*> figures;
    for (const auto& kind : Cfg::railway::TableManager::TbPassengers().DataList())
        figures.push_back(Template::Get(kind.PrefabNoSuffix()).Instantiate().Get<Character>());
    std::set<const AnimTexture*> textures;
    for (int i = 0; const auto& kind : Cfg::railway::TableManager::TbPassengers().DataList()) {
        SCOPED_TRACE(kind.Id);
        Character& figure = *figures[i++];
        const std::shared_ptr<CharacterAsset> own = figure.Asset();
        for (const char* clip : {"Idle", "Walk", "Sit", "Eat", "SmokeSit", "SmokeStand", "Wash"})
            textures.insert(&own->GetBakeAnimData(own->GetAnimClipIndex(clip).value(), 1).TargetAnimTexture());

        // The sockets are made when an asset is set, so the same asset is set again after its list
        // of exported bones has changed.
        own->ExportBoneNames = {"FootL"};
        figure.SetAsset(own);
        figure.PlayAnim("Walk", {}, 1.2f);
        const SceneObject& foot = *figure.BoneSockets().at(0).Transform;
        Bounds trodden;
        // The figure itself stays where it is, so the way it would have walked is added to the
        // foot's place. While the foot is on the ground the two cancel out, and the sum hardly
        // moves. The time used is that before the update, which is also the time the update shows.
        for (float time = 0; time < 0.2f; time += 0.01f) {
            figure.ManualUpdate(0.01f);
            trodden.Include(foot.LocalPosition() + kForward * kind.Speed * time);
        }
        // The foot holds still for the length of a frame, in which the figure goes on by 0.046.
        EXPECT_LT(trodden.Size().z, 0.06f);
    }
    EXPECT_EQ(textures.size(), 1);
    EXPECT_LT((*textures.begin())->texture->Height(), AnimTexture::kWidth) << "no taller than the kinds need";
}

using CrowdDrawing = Playtest::PlayTest;

TEST_F(CrowdDrawing, FiguresOfAKindAreOneCallWhateverTheyPlay) {
    options.application.screenSize = {100, 100};
    options.start = RegisterCharacterTemplates;
    Renderer& renderer = GetPlayer().GetRenderer();
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.background = kBlack;
    camera.orthographicSize = 2;
    camera.Object().SetPosition({0, 1, -5});
    std::vector<Character*> figures;
    for (const char* clip : {"Walk", "Sit", "Wash"}) {
        SceneObject& object = Template::Get("Models/Passengers/1").Instantiate();
        // The size is read before the figure is added, which puts the three at x = -1, 0 and 1.
        object.SetPosition({std::ssize(figures) - 1, 0, 0});
        figures.emplace_back(object.Get<Character>())->PlayAnim(clip);
    }
    Do("frames 2");
    const auto picture = [&] {
        for (Character* figure : figures) figure->ManualUpdate(0.2f);
        EXPECT_EQ(renderer.DrawFrame().drawCalls, 1);
        return renderer.Capture().rgb;
    };
    picture();
    // C++ leaves open which of the two pictures is taken first, which makes no difference to a
    // check that they differ.
    EXPECT_NE(picture(), picture());
}

}  // namespace
}  // namespace CrowdAnimation
