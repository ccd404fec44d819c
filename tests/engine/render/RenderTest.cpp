/*
 * Draws small scenes through the real renderer and checks single pixels and draw statistics; the
 * first test looks at batching alone. The Rendering fixture starts a player with an empty scene
 * and a camera above the ground. A test places tiles or adds an overlay callback, calls Draw,
 * which stores a screenshot, and then asks Shows about pixels of it. Anything changed after a Draw
 * is therefore seen only after the next one.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/PlayTest.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A square of side 2 that faces up.
std::shared_ptr<Mesh> Tile(Color color, float glow = 0) {
    std::vector<MeshVertex> corners;
    for (const Vector3& corner : {Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, -1)})
        corners.push_back({.position = corner, .color = color, .glow = glow});
    auto mesh = std::make_shared<Mesh>();
    // The corners are ordered so that (b - a) x (c - a) points up, which makes the upper side the
    // front.
    mesh->Set(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    return mesh;
}

// Adds one flat square, with its corners running from the lower left by way of the upper left. The
// v coordinate is turned over, so v 0 is at the upper edge.
void AddSquare(DrawList& list, const DrawState& state, Rect at, Color color = kWhite, Vector4 effect = Vector4(0)) {
    std::vector<DrawVertex> corners;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        corners.push_back({.position = {at.min + at.Size() * corner, 0},
                           .uv = {corner.x, 1 - corner.y},
                           .color = color,
                           .effect = effect});
    list.AddQuads(state, corners, Matrix(1));
}

TEST(DrawList, MergesBatchesOnlyWhereTheOrderCannotShow) {
    const Texture icons(1, 1), glyphs(1, 1);
    DrawList list;
    list.Begin(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f));
    // The three pairs lie apart from each other, so all icons can go into one batch and all glyphs
    // into a second above it without any visible change.
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        AddSquare(list, {&icons}, Rect::FromSize({x, 0}, {10, 10}));
        AddSquare(list, {&glyphs}, Rect::FromSize({x + 2, 2}, {5, 5}));
    }
    // This square lies wholly outside the view of 0 to 100, and the next one is fully transparent;
    // neither may add a batch.
    AddSquare(list, {}, Rect::FromSize({200, 0}, {10, 10}));
    AddSquare(list, {}, Rect::FromSize({0, 0}, {10, 10}), kClear);
    EXPECT_EQ(list.Batches().size(), 2);

    // This icon overlaps the glyph at 22 to 27. Joining the first batch would put it beneath that
    // glyph, so it needs a third.
    AddSquare(list, {&icons}, Rect::FromSize({21, 1}, {3, 3}));
    ASSERT_EQ(list.Batches().size(), 3);
    EXPECT_EQ(list.Batches()[2].state.texture, &icons);
}

/// A screen of 100 x 100 pixels, and a camera that looks down on the ground from -5 to 5.
class Rendering : public Playtest::PlayTest {
protected:
    Rendering() {
        // The options are set before the first GetPlayer call, and the camera is created only once
        // the player is there.
        options.application.screenSize = {100, 100};
        options.start = [] {};
        GetPlayer();
        camera = AddCamera();
        camera->isMain = true;
    }

    // Looking straight down, the camera has +x to the right and +z upwards on the screen. Ten
    // units fill 100 pixels, so a tile at x, z is centred on pixel (x + 5) * 10, (z + 5) * 10: -3,
    // 3 becomes 20, 80.
    static Camera& AddCamera() {
        Camera& added = Scene::Create("Camera").Add<Camera>();
        added.Object().SetPosition({0, 10, 0});
        added.Object().SetRotation(Euler({90, 0, 0}));
        added.background = kBlack;
        return added;
    }

    static MeshRenderer& Place(std::shared_ptr<Mesh> mesh, Vector3 position) {
        SceneObject& object = Scene::Create("Mesh");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(std::move(mesh), Material::Find("Railway"));
    }

    // Keeps the picture for Shows and returns the counts of this frame.
    FrameStatistics Draw() {
        const FrameStatistics statistics = GetPlayer().GetRenderer().DrawFrame();
        shot = GetPlayer().GetRenderer().Capture();
        return statistics;
    }

    testing::AssertionResult Shows(int x, int yUp, Color color) const {
        // The screenshot's rows start at the top while yUp counts from the bottom, so the row is
        // turned over. Each pixel takes three bytes.
        const std::uint8_t* rgb = &shot.rgb[((shot.height - 1 - yUp) * shot.width + x) * 3];
        const Vector3 seen = Vector3(rgb[0], rgb[1], rgb[2]) / 255.0f;
        // The tolerance is a distance over all three channels, about 20 steps of 255 in one of
        // them.
        if (glm::distance(seen, {color.r, color.g, color.b}) < 0.08f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Handle<Camera> camera;
    Screenshot shot;
};

TEST_F(Rendering, CameraConversionsAgreeWithItsMatrices) {
    camera->Object().SetRotation(Euler({45, -40, 0}));
    const Vector3 point{-6, 1, 8};
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Vector4 clip = camera->WorldToClip() * Vector4(point, 1);
        // Dividing by w gives -1 to 1, and adding 1 and multiplying by 50 gives pixels of a
        // 100-pixel screen. Only the perspective round depends on the division.
        EXPECT_LT(glm::distance(Vector2(onScreen), (Vector2(clip) / clip.w + 1.0f) * 50.0f), 0.01f);
        // The way back works because the z of the screen point carries the depth.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
    }
}

TEST_F(Rendering, LikeMeshesTakeOneCallAndHiddenOnesNone) {
    const auto tile = Tile(kWhite);
    Place(tile, {-3, 0, 3}).properties.SetColor("_Color", kRed);
    Place(tile, {3, 0, -3});
    // Spans x 6 to 8 and so lies outside the view, which ends at 5. With the disabled tile and the
    // one on the masked layer, three of the five must cost nothing.
    Place(tile, {7, 0, 0});
    Place(tile, {0, 0, 0}).SetEnabled(false);
    Place(tile, {0, 0, 0}).Object().SetLayer(Layer::Named("Details"));
    camera->cullingMask = ~Layer::Named("Details").Mask();

    for (const auto& [level, scale] : {std::pair{1, 1.0f}, {1, 0.5f}, {2, 1.0f}, {2, 0.75f}}) {
        Quality::SetLevel(level);
        Screen::SetRenderScale(scale);
        const FrameStatistics statistics = Draw();
        // Two tiles of two triangles each share one call although their colours differ, at both
        // quality levels and at reduced render scales as well.
        EXPECT_EQ(statistics.drawCalls, 1);
        EXPECT_EQ(statistics.triangles, 4);
        EXPECT_TRUE(Shows(20, 80, kRed));
        EXPECT_TRUE(Shows(80, 20, kWhite));
        EXPECT_TRUE(Shows(50, 50, kBlack));
    }
}

TEST_F(Rendering, ACombinedMeshBlendsItsTranslucentPartsLastAndSurvivesMirrors) {
    const auto glass = Tile(kBlue.WithAlpha(0.5f)), floor = Tile(kRed);
    const auto combined = std::make_shared<Mesh>();
    Place(combined, {});
    // A negative scale reverses the winding of the triangles, so without a correction the tile
    // would show its back to the camera.
    Place(floor, {3, 0, 0}).Object().SetLocalScale({-1, 1, 1});
    // The mesh is drawn once while still empty, so the later Combine also proves that new contents
    // reach a renderer already in use.
    Draw();

    // The glass comes first in the list but lies above the floor. It has to be drawn after it for
    // half blue over red to give 0.5, 0, 0.5.
    combined->Combine(std::array{Mesh::Part{glass.get(), Compose({0, 1, 0})},
                                 Mesh::Part{floor.get(), Compose({}, kNoRotation, {-1, 1, 1})}});
    Draw();
    EXPECT_TRUE(Shows(50, 50, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(80, 50, kRed));
}

TEST_F(Rendering, NightDarkensAllButWhatGlowsOrIsLamplit) {
    Place(Tile(kWhite), {-3, 0, 3});
    // Full glow keeps this tile white, while the one before it takes on the night colour.
    Place(Tile(kWhite, 1), {3, 0, 3});
    Place(Tile(kBlue), {0, 1, -3});
    const auto mask = std::make_shared<Texture>(1, 2);
    mask->SetPixel(0, 1, kRed);
    ShaderGlobals().SetTexture("_MaskMap", mask);
    ShaderGlobals().SetFloat("_MaskHalfLength", 4);
    ShaderGlobals().SetFloat("_NightRatio", 1);
    ShaderGlobals().SetColor("_NightColor", {0.2f, 0.2f, 0.4f});
    Draw();
    EXPECT_TRUE(Shows(20, 80, {0.2f, 0.2f, 0.4f}));
    EXPECT_TRUE(Shows(80, 80, kWhite));
    // Night alone would leave blue at 0.4; the lamplight from the mask lifts it part of the way
    // back to 1.
    EXPECT_TRUE(Shows(50, 20, {0, 0, 0.76f}));
}

TEST_F(Rendering, EachCharacterTakesItsOwnFrameFromTheAnimationTexture) {
    const auto tile = Tile(kWhite);
    const auto frames = std::make_shared<Texture>(2048, 2048, TextureFormat::Rgba16F);
    // Pixels are let go once they have been sent, which is why reading one at the end must throw.
    frames->keepsPixels = false;
    // Frame 1 is frame 0 moved 3 to the right, and runs over the end of a row.
    const auto writeFrame = [&](int frame) {
        for (int texel = frame * 4; texel < frame * 4 + 4; ++texel) {
            // Positions from -5 to 5 are stored as 0 to 1; the bounds set on each character below
            // undo this.
            const Vector3 share = (tile->Vertices()[texel % 4].position + Vector3(frame * 3, 0, 0) + 5.0f) / 10.0f;
            // Frame 0 fills columns 2042 to 2045 of row 1. Frame 1 takes 2046 and 2047 and goes on
            // at columns 0 and 1 of row 2.
            frames->SetPixel((2042 + texel) % 2048, 1 + (2042 + texel) / 2048, {share.x, share.y, share.z});
        }
        frames->Apply();
    };
    writeFrame(0);
    const auto crowd = Material::Find("Crowd");
    crowd->SetTexture("_AnimTexture", frames);
    // The two characters stand at z 0 and z 3 and ask for different frames, yet must still share
    // one draw call.
    for (const float frame : {0.0f, 1.0f}) {
        MeshRenderer& character = Place(tile, {0, 0, frame * 3});
        character.material = crowd;
        character.properties.SetFloat("_IsAnim", 1);
        character.properties.SetFloat("_AnimFrameIndex", frame);
        character.properties.SetFloat("_VertexCount", 4);
        character.properties.SetVector("_AnimStartPos", {2042, 1, 0, 0});
        character.properties.SetVector("_MinMaxBonePosBounds", {-5, 5, -5, 5});
    }
    Draw();
    // Written after the first frame's rows were sent and let go, but for the last, which the second frame shares.
    writeFrame(1);
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_TRUE(Shows(50, 50, kWhite));
    EXPECT_TRUE(Shows(80, 80, kWhite));
    // The second character stands here, but its frame moves it 3 to the right, so its own place
    // must be empty.
    EXPECT_TRUE(Shows(50, 80, kBlack));
    EXPECT_THROW(frames->GetPixel(2047, 1), std::logic_error);
}

TEST_F(Rendering, FlatPiecesShowClipsEffectsGlyphsAndWhatACameraPainted) {
    Camera& portrait = AddCamera();
    portrait.target = std::make_shared<Texture>(32, 32, TextureFormat::RenderTarget);
    portrait.background = kBlue;
    // The main camera draws no objects, so the green tile can appear only by way of the portrait's
    // texture.
    camera->cullingMask = 0;
    Place(Tile(kGreen), {0, 0, 3});
    Texture glyph(2, 1, TextureFormat::DistanceField);
    glyph.SetBlock(0, 0, 2, 1, std::array<std::uint8_t, 2>{0, 255});

    Drawing::Current().onOverlay.Add(portrait, [&](DrawList& list) {
        AddSquare(list, {portrait.target.get()}, {{0, 0}, {50, 50}});
        // The square reaches up to 50 but its clip ends at 25, so pixel 60, 10 is red and 60, 40
        // stays black.
        AddSquare(list, {.clip = Rect{{50, 0}, {75, 25}}}, {{50, 0}, {100, 50}}, kRed);
        AddSquare(list, {}, {{0, 50}, {50, 100}}, kGreen, PictureEffect(1));
        AddSquare(list, {&glyph}, {{50, 50}, {100, 100}}, kRed);
    });
    Draw();
    // The portrait is shown at half size, which moves the tile from 50, 80 to 25, 40. Blue below
    // it shows that the picture is the right way up.
    EXPECT_TRUE(Shows(25, 40, kGreen));
    EXPECT_TRUE(Shows(25, 10, kBlue));
    EXPECT_TRUE(Shows(60, 10, kRed));
    EXPECT_TRUE(Shows(60, 40, kBlack));
    // Pure green turned to grey keeps its usual brightness weight of 0.59.
    EXPECT_TRUE(Shows(25, 75, {0.59f, 0.59f, 0.59f}));
    // The distance runs from 0 to 255 across the square and passes its middle value at x 75, so
    // the glyph's edge falls between 72 and 78.
    EXPECT_TRUE(Shows(72, 75, kBlack));
    EXPECT_TRUE(Shows(78, 75, kRed));
}

TEST_F(Rendering, AScrollingPictureWrapsRound) {
    Texture stripes(2, 1);
    stripes.repeats = true;
    stripes.SetPixel(0, 0, kRed);
    stripes.SetPixel(1, 0, kGreen);
    stripes.Apply();
    const auto material = Material::Find("Scrolling");
    Drawing::Current().onOverlay.Add(*camera, [&](DrawList& list) {
        AddSquare(list, {&stripes, material.get()}, Rect::FromSize({0, 0}, {100, 100}));
    });
    // Pixel 25 has u 0.25, which is the red half. An offset of 1.5 makes it 1.75, which wraps to
    // 0.75, the green half.
    for (const auto& [offset, left] : {std::pair{0.0f, kRed}, {1.5f, kGreen}}) {
        material->SetVector("_MainTexOffset", {offset, 0, 0, 0});
        Draw();
        EXPECT_TRUE(Shows(25, 50, left)) << offset;
    }
}

TEST_F(Rendering, AShrunkenPictureShowsItsSmallerLevels) {
    Texture checks(8, 8);
    checks.filter = Texture::Filter::Mipmaps;
    for (int y = 0; y < checks.Height(); ++y)
        for (int x = 0; x < checks.Width(); ++x) checks.SetPixel(x, y, (x + y) % 2 ? kRed : kGreen);
    checks.Apply();
    Drawing::Current().onOverlay.Add(*camera, [&](DrawList& list) {
        // Eight texels are squeezed into two pixels, so each pixel covers 4 x 4 of them, half red
        // and half green.
        AddSquare(list, {&checks}, Rect::FromSize({10, 10}, {2, 2}));
    });
    Draw();
    EXPECT_TRUE(Shows(10, 10, {0.5f, 0.5f, 0}));
}

TEST_F(Rendering, EveryMaterialCompilesAndGuideMasksLeaveTheirHole) {
    MeshRenderer& tile = Place(Tile(kWhite), {});
    for (const char* name : {"RailwayHighlight", "BlobShadow"}) {
        tile.material = Material::Find(name);
        EXPECT_EQ(Draw().drawCalls, 1);
    }
    for (const char* name : {"GuideCircle", "GuideRect"}) {
        // Works on a copy, so the settings below do not stay in the material that Find hands out.
        Material mask = *Material::Find(name);
        mask.SetTint(kRed);
        mask.SetVector("_Center", {20, 20, 0, 0});
        for (const char* size : {"_Slider", "_SliderX", "_SliderY"}) mask.SetFloat(size, 10);
        Drawing::Current().onOverlay.Add(tile, [&](DrawList& list) {
            // The texture coordinates are the pixel positions themselves, in which the centre and
            // sizes of the hole are given. The vertices are clear, yet the quad is drawn because
            // it has its own material, whose tint gives the colour.
            const auto corner = [](float x, float y) { return DrawVertex{{x, y, 0}, {x, y}, kClear}; };
            list.AddQuads({.material = &mask},
                          std::array{corner(0, 0), corner(0, 100), corner(100, 100), corner(100, 0)}, Matrix(1));
        });
        Draw();
        // The callback holds a reference to mask, which ends with this round, so it must be
        // removed first.
        Drawing::Current().onOverlay.Clear();
        // 5 from the centre at 20, 20 is inside a hole of size 10, where the black background
        // shows through.
        EXPECT_TRUE(Shows(25, 20, kBlack)) << name;
        EXPECT_TRUE(Shows(80, 80, kRed)) << name;
    }
}

TEST_F(Rendering, ParticlesKeepToTheirLimitLiveOutAStopAndEndWithTheirObject) {
    SceneObject& effect = Scene::Create("Effect");
    auto& parent = effect.Add<ParticleSystem>();
    auto& sparks = effect.AddChild("Sparks").Add<ParticleSystem>();
    sparks.settings = {.colors = {kRed}, .loops = true, .burst = 4, .rate = 60, .maxParticles = 10, .speed = {0, 0}};
    // Played on the parent alone; the child's particles show that the call reaches down the tree.
    parent.Play();
    Do("wait 0.5");
    // The burst of 4 and half a second at 60 per second would make 34, so the limit of 10 is in
    // force.
    EXPECT_EQ(sparks.ParticleCount(), 10);
    Draw();
    EXPECT_TRUE(Shows(50, 50, kRed));

    parent.Stop();
    Do("wait 0.2");
    // Stop ends the emission but leaves living particles to run out, whereas deactivating the
    // object below clears them at once.
    EXPECT_EQ(sparks.ParticleCount(), 10);
    Do("wait 1");
    EXPECT_EQ(sparks.ParticleCount(), 0);

    parent.Play();
    Do("wait 0.1");
    effect.SetActive(false);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(Rendering, AModelIsATemplateWhoseFacesPointOutward) {
    const std::string path = "Models/Facilities/TicketMachine_1";
    EXPECT_EQ(Template::Find("Models/NoSuchThing"), nullptr);
    const auto* renderer = Template::Get(path).Instantiate().Get<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->material->name, "Railway");
    // The name with .prefab must lead to the same model and share its mesh rather than load a
    // second one.
    EXPECT_EQ(Template::Get(path + ".prefab").Instantiate().Get<MeshRenderer>()->mesh, renderer->mesh);

    const auto vertices = renderer->mesh->Vertices();
    const auto indices = renderer->mesh->Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product of two edges is the side the triangle faces, and it must not point
        // against the stored normal.
        ASSERT_GE(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0);
    }
    const std::string bytes = Resources::Read(path + ".glb");
    // A file cut in half must raise an error rather than yield a partial model.
    EXPECT_ANY_THROW(Model::Parse(bytes.substr(0, bytes.size() / 2)));
}

}  // namespace
}  // namespace Engine
