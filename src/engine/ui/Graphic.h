#pragma once

#include <memory>
#include <optional>

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/GraphicMesh.h"

namespace Engine {

/// Something that a canvas draws in its object's rectangle and that a pointer can hit.
class Graphic : public Control, public LayoutContent {
public:
    /// Multiplies the colours of the mesh.
    Color GetColor() const { return color; }
    virtual void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// 0 draws in full colour and 1 in grey. Glyphs keep their colour.
    float Grey() const { return grey; }
    void SetGrey(float factor) { grey = factor; }
    /// A slanted band of light, which crosses the picture as `position` goes from 0 to 1. None: no band.
    void SetShine(std::optional<float> position) { shine = position; }

    /// Adds the graphic to a frame. `tint` and `inheritedGrey` come from the canvas groups above it.
    virtual void Draw(DrawList& list, std::optional<Rect> clip, Color tint, float inheritedGrey) const;

    LayoutSize MeasureWidth() const override { return {}; }
    LayoutSize MeasureHeight(float /*width*/) const override { return {}; }

    /// Whether it catches pointers, which then go to the nearest handler on its object or above.
    bool raycastTarget = false;
    /// Negative values make the area that catches pointers larger than the rectangle.
    Padding raycastPadding;
    /// None: the standard look.
    std::shared_ptr<Material> material;

protected:
    /// Fills the empty `mesh` for `rect`. Called only to draw, when the rectangle changed or after SetMeshDirty.
    virtual void BuildMesh(GraphicMesh& mesh, Rect rect) const = 0;
    /// What the mesh is multiplied by.
    virtual Color MeshTint() const { return color; }
    void SetMeshDirty() { builtFor.reset(); }
    /// Call when the measures may have changed.
    void SetLayoutDirty() { GetRect().InvalidateLayout(); }

    /// Overrides call these.
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void ApplyEffects(std::span<DrawVertex> vertices, float greyFactor) const;

    Color color;
    float grey = 0;
    std::optional<float> shine;
    mutable GraphicMesh builtMesh;
    mutable std::optional<Rect> builtFor;
};

/// Catches pointers and draws nothing.
class HitArea final : public Graphic {
public:
    HitArea() { raycastTarget = true; }

    /// Lets the object's graphic catch pointers, and gives it a hit area if it has none.
    static void Ensure(SceneObject& object);

private:
    void BuildMesh(GraphicMesh&, Rect) const override {}
};

}  // namespace Engine
