/*
 * Places the canvases, ranks them and hands their graphics to the renderer. When the list of
 * enabled canvases is constructed it hooks up two callbacks, one for cameras and one for the
 * overlay; both go through `Sorted()` and keep the canvases whose root has that camera, or none.
 * Camera, space and reference resolution are read from the root, so a nested canvas follows it.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShownGraphics.h"

namespace Engine {
namespace {

// How far in front of its camera a screen canvas stands, which leaves room for models on either side of it.
constexpr float kPlaneDistance = 100;

// Only a strictly lower order at the same camera depth is covered: with a cover of order 10, a
// canvas of order 9 is skipped and one of order 10 still drawn. An overlay has no camera and is
// never covered.
bool IsCovered(const Canvas& canvas, const Camera* camera) {
    const auto& cover = Drawing::Current().cover;
    return cover && camera && camera->depth == cover->depth && canvas.sortingOrder < cover->sortingOrder;
}

void DrawCanvases(const Camera* camera, DrawList& list) {
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->GetCamera() != camera || IsCovered(*canvas, camera)) continue;
        ForEachShownGraphic(*canvas, Purpose::Drawing, [&](const Graphic& graphic, const Surroundings& around) {
            graphic.Draw(list, around.clip, kWhite.WithAlpha(around.alpha), around.grey);
        });
    }
}

struct EnabledCanvases : std::vector<Canvas*> {
    EnabledCanvases() {
        Drawing::Current().onCanvases.AddUnowned(
            [](const Camera& camera, DrawList& list) { DrawCanvases(&camera, list); });
        Drawing::Current().onOverlay.AddUnowned([](DrawList& list) { DrawCanvases(nullptr, list); });
    }
};

}  // namespace

void Canvas::SetScreenSpace(Camera* newCamera) {
    isWorldSpace = false;
    camera = newCamera;
    FitToScreen();
}

void Canvas::SetWorldSpace(Camera* newCamera) {
    isWorldSpace = true;
    camera = newCamera;
}

void Canvas::SetReferenceResolution(Vector2 units) {
    referenceResolution = units;
    FitToScreen();
}

const Canvas* Canvas::Outer() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    return root.isWorldSpace && !root.camera ? Camera::Main() : root.camera.Get();
}

float Canvas::ScaleFactor() const {
    const std::optional<Vector2>& reference = Root().referenceResolution;
    if (!reference) return 1;
    // A 1920 x 1080 screen with a reference of 960 x 1080 gives ratios of 2 and 1. The smaller one
    // keeps the whole reference visible, and the canvas becomes 1920 units wide.
    const Vector2 ratio = ScreenSize() / *reference;
    return std::min(ratio.x, ratio.y);
}

Matrix Canvas::WorldToScreen() const {
    const Camera* shownBy = GetCamera();
    if (!shownBy) return Matrix(1);
    const Vector2 half = shownBy->PixelSize() * 0.5f;
    // Clip space runs from -1 to 1. Scaling by half the picture and then moving by it takes x on a
    // picture 1920 wide from -1, 0 and 1 to 0, 960 and 1920, once divided by w.
    return Compose({half, 0}, kNoRotation, {half, 1}) * shownBy->WorldToClip();
}

std::vector<const Canvas*> Canvas::Sorted() {
    using Rank = std::tuple<bool, int, bool, int, float>;
    // Ranks compare from left to right and false comes first, so camera canvases lie behind
    // overlays, and world canvases behind screen ones of the same depth. Equal ranks keep the
    // order in which they were enabled, thanks to the stable sort.
    std::vector<std::pair<Rank, const Canvas*>> ranked;
    for (const Canvas* canvas : PerRun<EnabledCanvases>()) {
        if (!canvas->overrideSorting && canvas->Outer()) continue;
        const Camera* shownBy = canvas->GetCamera();
        const bool inWorld = canvas->IsWorldSpace();
        // A world canvas for which no camera is found must drop out here, or its null camera would
        // have it ranked and drawn as an overlay.
        if (inWorld && !(shownBy && shownBy->Sees(canvas->Object()))) continue;
        // Negated so that far ones come first: distances of 10 and 4 along the view give -10 and
        // -4, and the nearer canvas is drawn over the other.
        const float nearness = inWorld ? -glm::dot(canvas->Object().Position(), shownBy->Object().Forward()) : 0;
        ranked.emplace_back(Rank{!shownBy, shownBy ? shownBy->depth : 0, !inWorld, canvas->sortingOrder, nearness},
                            canvas);
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<const Canvas*> sorted;
    for (const auto& entry : ranked) sorted.push_back(entry.second);
    return sorted;
}

void Canvas::FitToScreen() {
    if (isWorldSpace || Outer()) return;
    const Vector2 units = ScreenSize() / ScaleFactor();
    GetRect().SetSize(units);
    if (!camera) {
        Object().SetPosition({ScreenSize() * 0.5f, 0});
        Object().SetLocalScale(ScaleFactor());
        return;
    }
    // Half way between the clip planes when the far one is close: with planes at 1 and 50 the
    // canvas stands at 25.5, as 100 would lie beyond the far plane.
    const float distance = std::min(kPlaneDistance, (camera->nearClip + camera->farClip) / 2);
    const float halfHeight =
        camera->orthographic ? camera->orthographicSize : distance * std::tan(glm::radians(camera->fieldOfView / 2));
    Object().SetPosition(camera->Object().Position() + camera->Object().Forward() * distance);
    Object().SetRotation(camera->Object().Rotation());
    // Fits the height of the view at that distance. A field of view of 60 degrees at 100 shows
    // about 115.5, so 1080 units get a scale of about 0.107.
    Object().SetLocalScale(2 * halfHeight / units.y);
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : PerRun<EnabledCanvases>()) canvas->FitToScreen();
}

void Canvas::OnEnable() {
    PerRun<EnabledCanvases>().push_back(this);
    GetRect();
}

void Canvas::OnDisable() {
    // Listed once; the latest, such as a bubble over a passenger, come and go most.
    auto& enabled = PerRun<EnabledCanvases>();
    // The base of a reverse iterator is the element after the one it points to, hence the step
    // before `base()`.
    if (const auto found = std::ranges::find(enabled | std::views::reverse, this); found != enabled.rend())
        enabled.erase(std::next(found).base());
}

}  // namespace Engine
