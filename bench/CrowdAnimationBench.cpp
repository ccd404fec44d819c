/*
 * Times a crowd of animated characters in two ways: advancing their animation alone, and drawing
 * them through a renderer. Both get the crowd from Walkers, which needs a living Application,
 * since it puts the characters into the scene and runs frames. The pointers it returns do not own
 * the characters.
 */
#include <benchmark/benchmark.h>

#include "content/tables/Fleet.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "world/crowd/Character.h"

namespace CrowdAnimation {
namespace {

/// Walkers of all kinds in a block that the camera sees whole at size 35, out of step and with their bakes done.
std::vector<Character*> Walkers(Application& app, int count, int lod) {
    RegisterCharacterTemplates();
    std::vector<Character*> crowd;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = Template::Get(Content::PassengerModel(1 + i % Content::kPassengerKinds)).Instantiate();
        // Twenty-five to a row: i = 674 is column 24 of row 26, at x = 16.6 and z = 31, so 675
        // figures fill 27 whole rows.
        object.SetPosition({i % 25 * 1.4f - 17, 0, i / 25 * 2.5f - 34});
        Character& character = *crowd.emplace_back(object.Get<Character>());
        character.SwitchLod(lod);
        character.PlayAnim("Walk", {}, 1.2f);
        character.ManualUpdate(i * 0.037f);
    }
    for (int frame = 0; frame < 2; ++frame) app.Frame(1.0 / 60);
    // No time passes here, so the offsets set above are kept.
    for (Character* character : crowd) character->ManualUpdate(0);
    return crowd;
}

void AdvanceCharacters(benchmark::State& state) {
    Application app({});
    const std::vector<Character*> crowd = Walkers(app, state.range(0), 1);
    for (auto _ : state)
        for (Character* character : crowd) character->ManualUpdate(1.0f / 60);
}
BENCHMARK(AdvanceCharacters)->Arg(675)->Arg(5000)->Unit(benchmark::kMillisecond);

/// The crowd alone, at 720 x 1280.
void DrawCharacters(benchmark::State& state) {
    // Locals are destroyed in reverse, so the renderer goes before the application, and the window
    // last.
    const Window window({720, 1280});
    Application app({});
    Renderer renderer;
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.background = kBlack;
    camera.orthographicSize = 35;
    camera.Object().SetPosition({0, 100, -100});
    camera.Object().SetRotation(Euler({45, 0, 0}));
    Walkers(app, state.range(0), state.range(1));
    // This frame is drawn before the timing starts, so the costs of a first frame stay out of the
    // result.
    state.counters["calls"] = renderer.DrawFrame().drawCalls;
    for (auto _ : state) {
        renderer.DrawFrame();
        renderer.Finish();
    }
}
BENCHMARK(DrawCharacters)
    ->ArgNames({"figures", "level"})
    ->Args({675, 1})
    ->Args({100, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace CrowdAnimation
