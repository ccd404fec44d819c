#pragma once

#include <functional>
#include <string_view>

#include "content/kit/Model.h"
#include "content/kit/Outline.h"

namespace Content {

/// Medium has every part of the fine model, but no chamfers, and round things with fewer sides.
enum class Detail { Fine, Medium, Coarse };

/// One cross-section of a loft.
using Ring = std::vector<Vector3>;
/// Paints the face of a loft that lies after ring `band` and after point `side` of the rings. An end cap has side -1,
/// and its band is the number of its ring.
using LoftPainter = std::function<Paint(int band, int side)>;

/// A place in a model to draw at. Moving it gives a new sketch and leaves this one as it is:
///
///     void Bench(Sketch s) {
///         s.Shadow({2, 0.6});
///         s.At(0, 0.4, 0).Box({2, 0.1, 0.6}, kWood, 0.03);
///         for (Sketch side : s.Mirrored()) side.At(0.8, 0, 0).Box({0.1, 0.4, 0.5}, kSteel);
///     }
///
/// A solid is centred on the sketch's origin and stands on it. Faces that look at the ground are left out, since the
/// camera never sees them. At lower detail chamfers go and round things get fewer sides by themselves.
class Sketch {
public:
    explicit Sketch(Model& model, Detail detail = Detail::Fine) : model(&model), detail(detail) {}

    // Placing. Each works in the space that the calls before it have made.

    Sketch At(float x, float y, float z) const { return At({x, y, z}); }
    Sketch At(Vector3 offset) const;
    Sketch Up(float y) const { return At(0, y, 0); }
    /// About y: at 90 degrees the front looks toward +x.
    Sketch Turned(float degrees) const;
    /// About x: at 90 degrees the top points toward +z, and a negative angle leans a thing back.
    Sketch Pitched(float degrees) const;
    /// About z: at 90 degrees the top points toward -x.
    Sketch Rolled(float degrees) const;
    Sketch Scaled(float factor) const { return Scaled(Vector3(factor)); }
    Sketch Scaled(Vector3 factors) const;
    Sketch Placed(const Matrix& placement) const;

    // Repeating.

    /// This sketch and its mirror image across x = 0.
    std::array<Sketch, 2> Mirrored() const { return {*this, Scaled({-1, 1, 1})}; }
    /// This sketch and its mirror image across z = 0.
    std::array<Sketch, 2> FrontAndBack() const { return {*this, Scaled({1, 1, -1})}; }
    /// At (±x, 0, ±z), mirrored so that +x and +z point outward.
    std::vector<Sketch> Corners(float x, float z) const;
    /// `count` places `step` apart, centred on the origin.
    std::vector<Sketch> Row(int count, Vector3 step) const;
    /// `count` turns about y, evenly spread.
    std::vector<Sketch> Around(int count) const;

    // Detail and structure.

    /// What is drawn with the result is left out of the coarse model.
    Sketch Fine() const { return OnlyIf(!IsCoarse()); }
    /// What is drawn with the result shows in the coarse model only.
    Sketch Coarse() const { return OnlyIf(IsCoarse()); }
    Sketch OnlyIf(bool condition) const;
    bool IsFullDetail() const { return detail == Detail::Fine; }
    bool IsCoarse() const { return detail == Detail::Coarse; }
    /// Keeps the faces that look down, for parts that the game turns over.
    Sketch WithUndersides() const;
    /// Starts a named node with its origin and axes here. It may stay empty, as a marker.
    Sketch Child(std::string name, std::string layer = "") const;
    /// Puts the node being drawn on a layer.
    void SetLayer(std::string layer) const;

    // Solids.

    /// 10 triangles, or 30 with a chamfer on its upright and top edges.
    void Box(Vector3 size, Paint paint, float chamfer = 0) const;
    /// A box that narrows or widens to `top` (x, z), which is moved by `shift` (x, z).
    void Taper(Vector3 size, Vector2 top, Paint paint, Vector2 shift = {}) const;
    /// An outline (x, z) raised to `height`, with a chamfer round the top.
    void Prism(const Outline& plan, float height, Paint paint, float chamfer = 0) const;
    /// An outline (x, y) as seen from the front, thickened to `depth` along z.
    void Extrude(const Outline& front, float depth, Paint paint, float chamfer = 0) const;
    /// An outline (z, y) as seen from the side, thickened to `width` along x.
    void Profile(const Outline& side, float width, Paint paint, float chamfer = 0) const;
    /// A line of (radius, y) spun about y. Fewer than six sides give flat facets.
    void Lathe(const std::vector<Vector2>& line, Paint paint, int sides = 8) const;
    void Cylinder(float radius, float height, Paint paint, int sides = 8) const;
    void Cone(float radius, float topRadius, float height, Paint paint, int sides = 8) const;
    /// Centred on the origin.
    void Ball(float radius, Paint paint, int sides = 8) const;
    void Dome(float radius, float height, Paint paint, int sides = 8) const;
    /// A bar without end caps.
    void Rod(Vector3 from, Vector3 to, float thickness, Paint paint, int sides = 4) const;
    /// A skin over rings with equally many points, capped at both ends. A smooth one has no gentle creases.
    void Loft(const std::vector<Ring>& rings, const LoftPainter& painter, bool smooth = false) const;
    void Loft(const std::vector<Ring>& rings, Paint paint, bool smooth = false) const;

    // Flat things: one-sided, centred on the origin and lifted a hair off it, so that they can lie on a surface.

    /// Upright, facing +z.
    void Panel(Vector2 size, Paint paint) const { Decal(Rectangle(size), paint); }
    void Disc(float radius, Paint paint, int sides = 8) const { Decal(Circle(radius, Sides(sides)), paint); }
    void Decal(const Outline& front, Paint paint) const;
    /// Capitals, digits and a few signs in strokes, to be read from +z.
    void Lettering(std::string_view text, float height, Paint paint) const;
    /// Lying, facing up: sizes and outlines are (x, z).
    void Tile(Vector2 size, Paint paint) const { Patch(Rectangle(size), paint); }
    void Patch(const Outline& plan, Paint paint) const;
    /// Flat things drawn with the result lie over those drawn with this sketch.
    Sketch Over(int layers = 1) const;

    // Shade and light on the ground.

    /// A translucent patch whose rim fades out over `feather`.
    void SoftPatch(const Outline& plan, Paint paint, float feather) const;
    /// The soft dark under a thing with this footprint. It suits models that are placed at any angle.
    void Shadow(Vector2 size, float strength = 0.24f) const;
    void RoundShadow(float radius, float strength = 0.24f) const;
    /// What the sun casts from an outline (x, z) that reaches from `bottom` to `top`. Only for unturned models.
    void SunShadow(const Outline& plan, float top, float bottom = 0, float strength = 0.22f) const;
    /// A glowing spot that fades toward its rim.
    void LightPool(float radius, Paint paint) const;

    /// Copies the geometry of a finished model to here.
    void Insert(const Model& other) const;
    /// Adds triangles made by other means.
    void Triangles(std::vector<Vertex> corners) const;

private:
    int Sides(int wanted) const;
    float Lift() const;

    Model* model;
    Detail detail;
    Matrix frame{1};
    int node = 0;
    int flatLayer = 1;
    bool muted = false;
    bool undersides = false;
};

using Drawing = std::function<void(Sketch)>;
Model Draw(const Drawing& drawing, Detail detail = Detail::Fine);

/// An outline (x, z) at a height, and an outline (x, y) at a depth.
Ring RingAtY(const Outline& plan, float y);
Ring RingAtZ(const Outline& front, float z);

}  // namespace Content
