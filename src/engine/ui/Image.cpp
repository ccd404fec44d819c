/*
 * Builds the meshes of sprites and raw textures, measures sprites for the layout and has pictures
 * decoded before they are drawn. A setter that changes the look drops the mesh, and one that can
 * change the measures also invalidates the layout. `BuildMesh` first fits the sprite, then chooses
 * a sector, nine slices or a single quadrilateral. Pictures decoded after a layout are held in a
 * list that counts down the frames until it lets them go.
 */
#include "engine/ui/Image.h"

#include "engine/core/PerRun.h"
#include "engine/render/Drawing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownGraphics.h"

namespace Engine {
namespace {

void DecodeAhead(const Image& image) {
    if (image.GetSprite()) image.GetSprite()->texture->DecodeAhead();
}

/// The roots whose pictures are to decode once they are laid out, and the pictures that were decoded so, until they
/// have had time to show. A page that is closed before it was seen lets them go.
struct LaidOutPictures {
    static constexpr int kFramesToShow = 30;

    LaidOutPictures() {
        // After the layout, which added itself earlier.
        FrameLoop::Add(Phase::Layout, [this] {
            // The countdown runs before new pictures are added, so one added in this run is let go
            // in the 30th run after it, unless it is asked for again.
            std::erase_if(decoded, [](auto& entry) {
                if (--entry.second > 0) return false;
                entry.first->ForgetDecoded();
                return true;
            });
            // The list is emptied before the walk, so each entry is tried once; one with an empty
            // handle or no canvas is dropped.
            for (const Handle<SceneObject>& root : std::exchange(roots, {}))
                if (const Canvas* canvas = root ? root->Get<Canvas>() : nullptr)
                    ForEachShownGraphic(*canvas, Purpose::Preparing, [this](Graphic& graphic, const Surroundings&) {
                        const auto* image = dynamic_cast<const Image*>(&graphic);
                        if (image && image->GetSprite()) Add(image->GetSprite()->texture);
                    });
        });
    }

    void Add(const std::shared_ptr<Texture>& picture) {
        picture->DecodeAhead();
        // A picture already held starts its count again. A second entry would have its pixels
        // forgotten when the first ran out.
        const auto known = std::ranges::find(decoded, picture, &std::pair<std::shared_ptr<Texture>, int>::first);
        if (known == decoded.end())
            decoded.emplace_back(picture, kFramesToShow);
        else
            known->second = kFramesToShow;
    }

    std::vector<Handle<SceneObject>> roots;
    std::vector<std::pair<std::shared_ptr<Texture>, int>> decoded;
};

}  // namespace

void Image::SetSprite(const Sprite* value) {
    if (std::exchange(sprite, value) == value) return;
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preservesAspect = preserve;
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetBorderScale(float scale) {
    borderScale = scale;
    // The layout need not hear of this, as a sliced sprite asks for no size.
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

void Image::SetFillAmount(float amount) {
    // NaN, as from 0 / 0, counts as empty. It never equals itself, so if stored it would drop the
    // mesh on every call.
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(fillAmount, amount) != amount) SetMeshDirty();
}

void Image::SetFill(Fill direction) {
    fill = direction;
    SetMeshDirty();
}

bool Image::IsSliced() const {
    return sprite && sprite->border != Vector4(0);
}

LayoutSize Image::MeasureWidth() const {
    if (!sprite || IsSliced()) return {};
    const float fixedHeight = GetRect().FixedSize().y;
    // A 200 x 100 sprite with its height fixed at 50 asks for a width of 100.
    const float width =
        KeepsShape() && fixedHeight > 0 ? fixedHeight * sprite->size.x / sprite->size.y : sprite->size.x;
    return {width, width};
}

LayoutSize Image::MeasureHeight(float width) const {
    if (!sprite || IsSliced()) return {};
    // Without a fixed width a sprite shrinks but does not grow: one of 200 x 100 asks for a height
    // of 75 at a width of 150, but for 100 at 300. With the width fixed at 300 it asks for 150.
    const bool followsWidth = KeepsShape() && (GetRect().FixedSize().x > 0 || width < sprite->size.x);
    const float height = followsWidth ? width * sprite->size.y / sprite->size.x : sprite->size.y;
    return {height, height};
}

void Image::BuildMesh(GraphicMesh& mesh, Rect rect) const {
    // Leaving on an empty rectangle also keeps `CornerAt` from dividing by a size of 0.
    if (rect.IsEmpty() || fillAmount <= 0) return;
    if (KeepsShape()) {
        const Vector2 ratio = rect.Size() / sprite->size;
        // The smaller ratio fits the whole sprite: 200 x 100 in 300 x 300 gives ratios of 1.5 and
        // 3, so it is drawn at 300 x 150 in the middle.
        const Vector2 size = sprite->size * std::min(ratio.x, ratio.y);
        rect = Rect::FromSize(rect.Center() - size * 0.5f, size);
    }
    // This comes before the slices, so a sliced sprite that is partly filled round the middle is
    // drawn as a plain picture. A full one needs no sector.
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) return AddSector(mesh, rect);

    const Rect part = FilledPart(rect);
    if (IsSliced()) return AddSlices(mesh, part);
    // Texture coordinates are measured against the whole rectangle, so a picture half filled to
    // the right shows its left half unsqueezed. The slices above get only the part, which keeps
    // both ends.
    mesh.AddQuad(sprite ? sprite->texture.get() : nullptr, part,
                 {CornerAt(part.min, rect).uv, CornerAt(part.max, rect).uv});
}

Rect Image::FilledPart(Rect rect) const {
    const Vector2 missing = rect.Size() * (1 - fillAmount);
    if (fill == Fill::Right) rect.max.x -= missing.x;
    if (fill == Fill::Left) rect.min.x += missing.x;
    if (fill == Fill::Up) rect.max.y -= missing.y;
    if (fill == Fill::Down) rect.min.y += missing.y;
    return rect;
}

DrawVertex Image::CornerAt(Vector2 point, Rect whole) const {
    return {.position = {point, 0}, .uv = sprite ? sprite->UvAt((point - whole.min) / whole.Size()) : point};
}

void Image::AddSlices(GraphicMesh& mesh, Rect rect) const {
    const Vector2 low{sprite->border.x, sprite->border.y}, high{sprite->border.z, sprite->border.w};
    // Where the borders do not fit they shrink alike in both directions, so that round corners stay round.
    float scale = borderScale;
    for (const Axis axis : kAxes)
        if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, rect.Size()[axis] / both);

    // Borders of 20 and 20 in a width of 30 shrink to 0.75, so these lines fall at 0, 15, 15 and
    // 30 from the left. The texture coordinates below keep the unshrunk borders.
    const Vector2 lines[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vector2 uvs[] = {sprite->UvAt({0, 0}), sprite->UvAt(low / sprite->size),
                           sprite->UvAt(1.0f - high / sprite->size), sprite->UvAt({1, 1})};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // Happens where a border is 0 or the borders leave no room for the middle.
            if (slice.IsEmpty()) continue;
            mesh.AddQuad(sprite->texture.get(), slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
}

void Image::AddSector(GraphicMesh& mesh, Rect rect) const {
    const auto onEdge = [&](float turns) {
        // Angles count from the top. An eighth of a turn points along (0.71, 0.71), which the
        // division below pushes out to the corner (1, 1). Turns past the fill stop at it: a fill
        // of 0.3 makes two quadrilaterals, the second with its last two corners both at 0.3, which
        // leaves a triangle.
        const float angle = 2 * kPi * std::min(turns, fillAmount) * (fill == Fill::Clockwise ? 1 : -1);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        const Vector2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return CornerAt(rect.Center() + onSquare * rect.Size() * 0.5f, rect);
    };
    // A quadrilateral for each quarter: the middle, an edge's midpoint, a corner and the next midpoint.
    for (float turns = 0; turns < fillAmount; turns += 0.25f)
        mesh.AddQuad(sprite ? sprite->texture.get() : nullptr,
                     {CornerAt(rect.Center(), rect), onEdge(turns), onEdge(turns + 0.125f), onEdge(turns + 0.25f)});
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    SetMeshDirty();
}

void RawImage::SetUvRect(Rect value) {
    uvRect = value;
    SetMeshDirty();
}

// An area from 0 to 0.25 upwards, the bottom quarter, becomes 1 to 0.75 in texture coordinates.
void RawImage::BuildMesh(GraphicMesh& mesh, Rect rect) const {
    // A texture's rows run from the top.
    mesh.AddQuad(texture.get(), rect, {{uvRect.min.x, 1 - uvRect.min.y}, {uvRect.max.x, 1 - uvRect.max.y}});
}

// Takes every enabled image found, masked or not, and keeps no list of them, so the countdown
// above does not let these pictures go.
void DecodePicturesAhead(SceneObject& root) {
    if (!Drawing::Current().isDrawn) return;
    for (const Image* image : root.GetAllInChildren<Image>())
        if (image->IsEnabled()) DecodeAhead(*image);
}

void DecodeShownPicturesAhead(SceneObject& root) {
    if (Drawing::Current().isDrawn) PerRun<LaidOutPictures>().roots.emplace_back(&root);
}

}  // namespace Engine
