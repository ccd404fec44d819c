#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;

/// Shows a sprite, in nine slices if it has a border. Without one it is a plain rectangle, whose texture coordinates
/// are its local ones, for a material to paint by.
/// In a layout it asks for the sprite's own size, or for its shape where one side is fixed; sliced, for nothing.
class Image : public Graphic {
public:
    /// Which way a partly filled image grows. Clockwise and Anticlockwise start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);
    /// On at first: a sprite without a border is fitted into the rectangle, not stretched.
    void SetPreserveAspect(bool preserve);
    /// Draws a sliced sprite's border this much larger.
    void SetBorderScale(float scale);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    /// 0..1, at first 1. A sliced bar gets shorter and keeps its ends; anything else is cut off.
    void SetFillAmount(float amount);
    void SetFill(Fill direction);

    LayoutSize MeasureWidth() const override;
    LayoutSize MeasureHeight(float width) const override;

private:
    void BuildMesh(GraphicMesh& mesh, Rect rect) const override;
    bool IsSliced() const;
    bool KeepsShape() const { return sprite && preservesAspect && !IsSliced(); }
    Rect FilledPart(Rect rect) const;
    /// The corner at `point` of a picture that covers `whole`.
    DrawVertex CornerAt(Vector2 point, Rect whole) const;
    void AddSlices(GraphicMesh& mesh, Rect rect) const;
    void AddSector(GraphicMesh& mesh, Rect rect) const;

    const Sprite* sprite;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    float borderScale = 1;
    bool preservesAspect = true;
};

/// Shows a whole texture, such as what a camera sees, or a repeating pattern.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    /// The part that shows, from (0, 0) at the texture's bottom left to (1, 1).
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);

private:
    void BuildMesh(GraphicMesh& mesh, Rect rect) const override;

    std::shared_ptr<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};
};

/// Starts decoding the pictures of the active images under `root`, so that the first frame that draws them finds them
/// ready. Where no renderer draws, nothing is decoded.
void DecodePicturesAhead(SceneObject& root);
/// The same for a root with a canvas that is about to fade in, once the next layout has shown which of its images lie
/// within their masks. The others would hold their pixels until they are drawn.
void DecodeShownPicturesAhead(SceneObject& root);

}  // namespace Engine
