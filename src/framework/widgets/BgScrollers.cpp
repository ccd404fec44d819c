/*
 * Moves a background by advancing texture coordinates each frame. One scroller adds to an offset
 * held in the material; the other keeps its own origin and rebuilds the image's UV rectangle from
 * it.
 */
#include "framework/widgets/BgScrollers.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace Talvine::UI {

void BgScrollerImage::OnCreate() {
    if (const auto* image = Object().Get<Image>()) material = image->material;
}

void BgScrollerImage::OnUpdate() {
    if (material) material->SetVector(kOffset, material->GetVector(kOffset) + Vector4(velocity * Time::Delta(), 0, 0));
}

void BgScrollerImage::OnDisable() {
    // The offset lives in the shared material, so it would otherwise outlast this component.
    if (material) material->SetVector(kOffset, {});
}

void BgScrollerRawImage::OnUpdate() {
    if (!rawImage) rawImage = Object().Get<RawImage>();
    // Without a texture, the origin stands still too.
    if (!rawImage || !rawImage->GetTexture()) return;
    origin += Vector2(speedX, speedY) * Time::Delta();
    // The rectangle has no size before its first layout, and changes with the window.
    const Vector2 tiles = GetRect().Size() / (Vector2(scaleX, scaleY) * rawImage->GetTexture()->Size());
    rawImage->SetUvRect(Rect::FromSize(origin, tiles));
}

}  // namespace Talvine::UI
