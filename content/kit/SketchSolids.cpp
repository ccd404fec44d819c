/*
 * Builds solids by describing each as a row of rings and stretching a skin over them. Most shapes
 * only work out their rings and pass them to Loft, where Skin finds which way is outward, adds
 * walls and caps, and hands the triangles to Sketch::Triangles. Rod uses Skin directly to do
 * without caps. Triangles later drops triangles without area, so rings may repeat points or shrink
 * to one point.
 */
#include "content/kit/Sketch.h"

using namespace Engine;

namespace Content {
namespace {

// Cosines of the sharpest angles at which neighbouring faces of a smooth loft still blend.
constexpr float kBlendsAround = 0.45f;
// About 41 degrees, against about 63 for kBlendsAround. Walls of an upright six-sided cylinder
// meet at 60 degrees and blend, while those of a four-sided one stay flat.
constexpr float kBlendsAlong = 0.75f;

/// The normal of a ring as long as twice its area.
Vector3 AreaNormal(const Ring& ring) {
    // A fan from the first point. In a ring with notches the parts that turn the other way
    // subtract, so the sum still holds.
    Vector3 sum(0);
    for (std::size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

/// Turns rings into triangles that face outward, whichever way round the rings run.
class Skin {
public:
    // Needs at least one ring, and no ring may have fewer points than the first, whose size sets
    // the number of sides.
    Skin(const std::vector<Ring>& rings, bool smooth)
        : rings(rings), bands(std::ssize(rings) - 1), sides(std::ssize(rings[0])), smooth(smooth) {
        const Vector3 origin = rings[0][0];
        // Adds up a multiple of the signed volume, of which only the sign is used. The first cap
        // is left out because the origin lies in its plane, so a flat one would add nothing.
        float volume = glm::dot(AreaNormal(rings.back()), rings.back()[0] - origin);
        for (int band = 0; band < bands; ++band) {
            for (int side = 0; side < sides; ++side) {
                const Vector3 a = Point(band, side), b = Point(band, side + 1);
                const Vector3 c = Point(band + 1, side + 1), d = Point(band + 1, side);
                // The cross product of the diagonals also works when one edge of the face has
                // shrunk to a point.
                const Vector3 normal = glm::cross(c - a, d - b);
                volume += glm::dot(normal, (a + b + c + d) / 4.0f - origin);
                // A face without area keeps a zero normal, since normalizing it would give no
                // valid number. AddWalls knows such faces by it.
                normals.push_back(normal == Vector3(0) ? normal : glm::normalize(normal));
            }
        }
        // The faces were taken as if they pointed outward. A negative volume shows that they point
        // inward, so normals and corner order are both turned.
        outward = volume < 0 ? -1 : 1;
        // Room for 6 corners a wall face and for both caps. With 4 sides and 1 band that is 48, of
        // which 24 + 12 are used.
        corners.reserve(sides * (bands + 1) * 6);
    }

    void AddWalls(const LoftPainter& painter) {
        for (int band = 0; band < bands; ++band) {
            for (int side = 0; side < sides; ++side) {
                if (FaceNormal(band, side) == Vector3(0)) continue;
                const Paint paint = painter(band, side);
                const auto corner = [&](int along, int around) {
                    // The offsets 0 and 1 become -1 and 1, which point to the neighbours that
                    // share this corner.
                    return Vertex{Point(band + along, side + around),
                                  outward * CornerNormal(band, side, 2 * along - 1, 2 * around - 1), paint.color,
                                  paint.glow};
                };
                const Vertex a = corner(0, 0), c = corner(1, 1);
                Add(a, corner(0, 1), c, outward);
                Add(a, c, corner(1, 0), outward);
            }
        }
    }

    void AddCaps(const LoftPainter& painter) {
        // Both end rings run the same way round, so the first cap must be reversed. The painter is
        // asked for a cap's paint even if the ring has no area.
        AddCap(rings.front(), painter(0, -1), -outward);
        AddCap(rings.back(), painter(bands, -1), outward);
    }

    std::vector<Vertex> Take() { return std::move(corners); }

private:
    Vector3 Point(int ring, int side) const { return rings[ring][side % sides]; }
    Vector3 FaceNormal(int band, int side) const {
        // Sides wrap round, also from -1. Beyond the first and last band the normal is zero, which
        // never passes the blending test, so the rim at a cap stays sharp.
        return band < 0 || band >= bands ? Vector3(0) : normals[band * sides + (side + sides) % sides];
    }

    Vector3 CornerNormal(int band, int side, int nextBand, int nextSide) const {
        const Vector3 own = FaceNormal(band, side);
        if (!smooth) return own;
        const Vector3 around = FaceNormal(band, side + nextSide), along = FaceNormal(band + nextBand, side);
        const bool blendsAround = glm::dot(own, around) > kBlendsAround,
                   blendsAlong = glm::dot(own, along) > kBlendsAlong;
        Vector3 sum = blendsAround ? own + around : own;
        // The face diagonally across joins in only if both direct neighbours do. The normals have
        // length 1, so large and small faces count alike.
        if (blendsAlong) sum += blendsAround ? along + FaceNormal(band + nextBand, side + nextSide) : along;
        return glm::normalize(sum);
    }

    void AddCap(const Ring& ring, Paint paint, float facing) {
        const Vector3 area = AreaNormal(ring);
        // The point of a cone or the pole of a ball needs no cap.
        if (glm::length(area) < 1e-7f) return;
        const Vector3 normal = glm::normalize(area);
        // Turns the ring to face along z, so that dropping z leaves a true outline. Seen along its
        // own normal the ring runs anticlockwise, whichever way it was drawn, so facing alone
        // decides the order.
        const Quaternion toPlane = glm::inverse(LookRotation(normal));
        Outline flat;
        for (Vector3 point : ring) flat.emplace_back(toPlane * point);
        const auto corner = [&](int index) { return Vertex{ring[index], facing * normal, paint.color, paint.glow}; };
        for (auto [a, b, c] : Triangulate(flat)) Add(corner(a), corner(b), corner(c), facing);
    }

    void Add(const Vertex& a, const Vertex& b, const Vertex& c, float facing) {
        // Swapping two corners turns the triangle to face the other way.
        corners.insert(corners.end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
    }

    // Held by reference, so the rings must outlive the skin.
    const std::vector<Ring>& rings;
    int bands, sides;
    bool smooth;
    float outward = 1;
    std::vector<Vector3> normals;
    std::vector<Vertex> corners;
};

LoftPainter AllOver(Paint paint) {
    return [paint](int, int) { return paint; };
}

}  // namespace

Ring RingAtY(const Outline& plan, float y) {
    Ring ring;
    for (Vector2 point : plan) ring.emplace_back(point.x, y, point.y);
    return ring;
}

Ring RingAtZ(const Outline& front, float z) {
    Ring ring;
    for (Vector2 point : front) ring.emplace_back(point, z);
    return ring;
}

void Sketch::Loft(const std::vector<Ring>& rings, const LoftPainter& painter, bool smooth) const {
    if (muted) return;
    Skin skin(rings, smooth);
    skin.AddWalls(painter);
    skin.AddCaps(painter);
    Triangles(skin.Take());
}

void Sketch::Loft(const std::vector<Ring>& rings, Paint paint, bool smooth) const {
    Loft(rings, AllOver(paint), smooth);
}

void Sketch::Box(Vector3 size, Paint paint, float chamfer) const {
    const Vector2 plan(size.x, size.z);
    if (chamfer <= 0 || detail != Detail::Fine) return Prism(Rectangle(plan), size.y, paint);

    // At 0.45 of the narrower side a strip of the top remains. A chamfer as tall as the box leaves
    // the upright walls without height, and AddWalls skips them.
    chamfer = std::min({chamfer, size.x * 0.45f, size.z * 0.45f, size.y});
    const Outline walls = Rectangle(plan, chamfer);
    Outline top;
    // Each top corner is doubled to match the two points that the chamfered walls have there. That
    // gives 16 triangles for the walls, 12 for the chamfer and 2 for the top, which makes 30.
    for (Vector2 corner : Rectangle(plan - 2 * chamfer)) top.insert(top.end(), 2, corner);
    Loft({RingAtY(walls, 0), RingAtY(walls, size.y - chamfer), RingAtY(top, size.y)}, paint);
}

void Sketch::Taper(Vector3 size, Vector2 top, Paint paint, Vector2 shift) const {
    Outline upper = Rectangle(top);
    for (Vector2& point : upper) point += shift;
    // Both ends are plain rectangles, so their points pair up. A top of size 0 closes to a point.
    Loft({RingAtY(Rectangle({size.x, size.z}), 0), RingAtY(upper, size.y)}, paint);
}

void Sketch::Prism(const Outline& plan, float height, Paint paint, float chamfer) const {
    if (chamfer <= 0 || detail != Detail::Fine) return Loft({RingAtY(plan, 0), RingAtY(plan, height)}, paint);
    // Unlike in Box the chamfer is not limited here, so it must be less than the height and fit
    // inside the outline.
    Loft({RingAtY(plan, 0), RingAtY(plan, height - chamfer), RingAtY(Grown(plan, -chamfer), height)}, paint);
}

void Sketch::Extrude(const Outline& front, float depth, Paint paint, float chamfer) const {
    const float half = depth / 2;
    if (chamfer <= 0 || detail != Detail::Fine) return Loft({RingAtZ(front, -half), RingAtZ(front, half)}, paint);
    const Outline face = Grown(front, -chamfer);
    // A depth of 1 with a chamfer of 0.1 puts the rings at z = -0.5, -0.4, 0.4 and 0.5. The depth
    // must be more than twice the chamfer.
    Loft({RingAtZ(face, -half), RingAtZ(front, chamfer - half), RingAtZ(front, half - chamfer), RingAtZ(face, half)},
         paint);
}

void Sketch::Profile(const Outline& side, float width, Paint paint, float chamfer) const {
    // The turn lays the outline's x along z and its thickness along x.
    Turned(-90).Extrude(side, width, paint, chamfer);
}

void Sketch::Lathe(const std::vector<Vector2>& line, Paint paint, int sides) const {
    std::vector<Ring> rings;
    for (Vector2 point : line) rings.push_back(RingAtY(Circle(point.x, Sides(sides)), point.y));
    // Smoothness follows the sides asked for, not the reduced number. If 8 become 4 in the coarse
    // model, the walls of a cylinder still come out flat, as their angle is too sharp to blend.
    Loft(rings, paint, sides >= 6);
}

void Sketch::Cylinder(float radius, float height, Paint paint, int sides) const {
    Cone(radius, radius, height, paint, sides);
}

void Sketch::Cone(float radius, float topRadius, float height, Paint paint, int sides) const {
    Lathe({{radius, 0}, {topRadius, height}}, paint, sides);
}

void Sketch::Ball(float radius, Paint paint, int sides) const {
    Outline line = Arc(radius, -90, 90, std::max(3, (Sides(sides) + 2) / 2));
    // Rounding can leave a tiny radius at the poles. Zero closes them exactly.
    line.front().x = line.back().x = 0;
    Lathe(line, paint, sides);
}

void Sketch::Dome(float radius, float height, Paint paint, int sides) const {
    Outline line = Arc(radius, 0, 90, std::max(2, (Sides(sides) + 4) / 4));
    line.back().x = 0;
    // The arc is drawn round and then squashed or stretched, so the radius must not be 0.
    Scaled({1, height / radius, 1}).Lathe(line, paint, sides);
}

void Sketch::Rod(Vector3 from, Vector3 to, float thickness, Paint paint, int sides) const {
    if (muted) return;
    const int count = Sides(sides);
    // The thickness is measured between opposite flat sides. With 4 sides a thickness of 0.1 needs
    // corners 0.0707 from the axis, which gives a square bar 0.1 wide.
    const Outline section = Circle(thickness / 2 / std::cos(kPi / count), count);
    const std::vector rings{RingAtZ(section, 0), RingAtZ(section, glm::distance(from, to))};
    Skin skin(rings, sides >= 6);
    skin.AddWalls(AllOver(paint));
    // The bar was built along z from the origin, and this lays it from one point to the other. The
    // two must differ to give a direction.
    Placed(Compose(from, LookRotation(to - from))).Triangles(skin.Take());
}

}  // namespace Content
