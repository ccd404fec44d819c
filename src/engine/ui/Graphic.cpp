/*
 * Draws a graphic from a mesh that is kept between frames. `Draw` rebuilds it only when the
 * rectangle differs from the one it was built for or `SetMeshDirty` has cleared that; tint, grey
 * and shine are applied on each draw and need no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr float kShineStrength = 0.55f;
constexpr float kShineSlant = 0.4f;      // Units to the right for each unit up.
constexpr float kShineHalfWidth = 0.3f;  // Of the rectangle's shorter side.

}  // namespace

void Graphic::Draw(DrawList& list, std::optional<Rect> clip, Color tint, float inheritedGrey) const {
    tint = tint * MeshTint();
    // Leaves before the mesh is built, but a graphic with its own material is drawn even at alpha
    // 0.
    if (tint.a <= 0 && !material) return;
    if (const Rect rect = GetRect().LocalRect(); builtFor != rect) {
        builtMesh.Clear();
        BuildMesh(builtMesh, rect);
        builtFor = rect;
    }

    const float greyFactor = std::max(grey, inheritedGrey);
    // Effects go into a copy, so the kept mesh stays free of them. The next part with effects
    // overwrites it, and `vertices` with it.
    std::vector<DrawVertex> withEffects;
    std::size_t first = 0;
    for (const auto& [texture, count] : builtMesh.parts) {
        std::span<const DrawVertex> vertices = std::span(builtMesh.vertices).subspan(first, count);
        first += count;
        const bool isGlyphs = texture && texture->Format() == TextureFormat::DistanceField;
        if ((greyFactor > 0 || shine) && !isGlyphs) {
            withEffects.assign(vertices.begin(), vertices.end());
            ApplyEffects(withEffects, greyFactor);
            vertices = withEffects;
        }
        list.AddQuads({texture, material.get(), clip}, vertices, Object().LocalToWorld(), tint);
    }
}

void Graphic::ApplyEffects(std::span<DrawVertex> vertices, float greyFactor) const {
    const Rect rect = GetRect().LocalRect();
    const float halfWidth = std::max(kShineHalfWidth * std::min(rect.Width(), rect.Height()), 1.0f);
    // Far enough for the band to start and end just outside. A 200 x 100 rectangle has a half
    // width of 30 and a reach of (200 + 40) / 2 + 30 = 150, while its corners lie at most 120 from
    // the middle along the slant.
    const float reach = (rect.Width() + kShineSlant * rect.Height()) / 2 + halfWidth;
    const float middle = Lerp(-reach, reach, shine.value_or(0));
    for (DrawVertex& vertex : vertices) {
        const Vector2 point = Vector2(vertex.position) - rect.Center();
        vertex.effect = PictureEffect(greyFactor, shine ? kShineStrength : 0,
                                      (point.x - kShineSlant * point.y - middle) / halfWidth);
    }
}

void HitArea::Ensure(SceneObject& object) {
    if (auto* graphic = object.Get<Graphic>())
        graphic->raycastTarget = true;
    else
        object.Add<HitArea>();
}

}  // namespace Engine
