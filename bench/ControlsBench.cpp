/*
 * Times what a frame of user interface costs up to its draw list. Each benchmark builds its scene
 * once, then in every iteration advances the application by a frame and calls the drawing hooks
 * itself to fill a DrawList, which goes to no renderer. Begin comes before the hooks, since it
 * sets the projection for what they add.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

/// A page of 100 cards, each a background and a label, whose first label changes in every frame.
void BusyPage(benchmark::State& state) {
    Application app({});
    SceneObject& page = Scene::Create("Page");
    page.Add<Canvas>();
    page.Add<GridGroup>(5);
    for (int i = 0; i < 100; ++i) {
        SceneObject& card = page.AddChild("Card");
        card.Add<Image>();
        card.Add<LineGroup>(kVertical);
        card.AddChild("Price").Add<Label>("12,345");
    }
    Label& counter = *page.GetInChildren<Label>();
    DrawList list;
    int count = 0;
    for (auto _ : state) {
        // Counting up keeps each text different from the last, so no frame can reuse the one
        // before.
        counter.SetText(std::to_string(++count));
        app.Frame(1.0 / 60);
        list.Begin(glm::ortho(0.0f, ScreenSize().x, 0.0f, ScreenSize().y));
        Drawing::Current().onOverlay(list);
    }
}
BENCHMARK(BusyPage)->Unit(benchmark::kMillisecond);

/// 200 canvases in the world, each with one picture.
void WorldBubbles(benchmark::State& state) {
    Application app({});
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.isMain = true;
    SceneObject& bubbles = Scene::Create("Bubbles");
    for (int i = 0; i < 200; ++i) {
        SceneObject& bubble = bubbles.AddChild("Bubble");
        bubble.Add<Canvas>().SetWorldSpace();
        bubble.Add<Image>().GetRect().SetSize({0.2f, 0.2f});
        // Ten to a row, a quarter of a unit apart, with the row from an integer division: i = 57
        // is column 7 of row 5, at (1.75, 1.25, 10).
        bubble.SetPosition({i % 10 * 0.25f, i / 10 * 0.25f, 10});
    }
    DrawList list;
    for (auto _ : state) {
        app.Frame(1.0 / 60);
        list.Begin(camera.WorldToClip());
        Drawing::Current().onCanvases(camera, list);
        Drawing::Current().onOverlay(list);
    }
}
BENCHMARK(WorldBubbles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
