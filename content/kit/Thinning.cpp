/*
 * Removes triangles that the given camera directions do not need. Look draws the model into small
 * depth pictures and notes for each piece which triangles show and how much the picture would lose
 * without it. Thinned clears the pieces of least worth and looks again until the rest fits the
 * budget, and KeepSeen then drops what stayed hidden. WithoutBackFaces makes no pictures and only
 * tests which way triangles face.
 */
#include "content/kit/Thinning.h"

#include "content/kit/Projection.h"

namespace Content {
namespace {

// Width and height of each picture. A triangle that covers no pixel in any picture counts as
// unseen.
constexpr int kPixels = 192;

// As first set, an empty pixel: infinitely far for the depth test, of no piece, and coloured as
// paving, so that pieces are compared with the ground.
struct Fragment {
    float depth = std::numeric_limits<float>::max();
    int piece = -1;
    int triangle = 0;
    Color color = Palette::kPaving.color;
};

/// What the cameras see of one piece.
struct Showing {
    std::vector<bool> seen;  ///< For each triangle.
    float effect = 0;        ///< How much the pictures would change without the piece.

    // Hidden triangles are free, because KeepSeen removes them in the end.
    int Cost() const { return std::ranges::count(seen, true); }
};

float Difference(Color a, Color b) {
    constexpr float kForShape = 0.25f;  // A thing of its background's colour still shows by its shading.
    // Weighted by the alpha of the thing in front: opaque black on white gives 3.25, opaque white
    // on white 0.25.
    return a.a * (kForShape + std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
}

void Look(const Model& model, const Projection& projection, std::vector<Showing>& showings) {
    std::vector<Fragment> front(kPixels * kPixels), behind(front);
    // Opaque triangles come first, so that the translucent ones are tested against finished
    // depths.
    for (const bool opaque : {true, false}) {
        for (int p = 0; p < std::ssize(model.pieces); ++p) {
            const std::vector<Vertex>& corners = model.pieces[p].corners;
            for (int t = 0; t < std::ssize(corners) / 3; ++t) {
                const Color color = corners[3 * t].color;
                if ((color.a >= 1) != opaque) continue;
                projection.Rasterize(&corners[3 * t], [&](int pixel, float depth, Vector3) {
                    Fragment fragment{depth, p, t, color};
                    if (opaque) {
                        // After the swap the fragment holds the surface that was pushed back. If
                        // piece 1 at depth 3 covers piece 0 at depth 5, piece 0 moves on to the
                        // test for behind.
                        if (depth < front[pixel].depth) std::swap(fragment, front[pixel]);
                        // A piece's own far side is no background for it, since it would go along
                        // with the piece.
                        if (fragment.depth < behind[pixel].depth && fragment.piece != front[pixel].piece)
                            behind[pixel] = fragment;
                    } else if (depth < front[pixel].depth) {
                        // Translucent triangles write no depth, so several over one pixel all
                        // count as seen.
                        showings[p].seen[t] = true;
                        showings[p].effect += Difference(color, front[pixel].color);
                    }
                });
            }
        }
    }
    // Opaque pieces are counted only now, as a later triangle could still have covered them.
    for (std::size_t pixel = 0; pixel < front.size(); ++pixel) {
        if (front[pixel].piece < 0) continue;
        Showing& showing = showings[front[pixel].piece];
        showing.seen[front[pixel].triangle] = true;
        showing.effect += Difference(front[pixel].color, behind[pixel].color);
    }
}

std::vector<Projection> Cameras(const Model& model, const std::vector<float>& yaws) {
    std::vector<Projection> projections;
    for (float yaw : yaws) projections.emplace_back(model, View{.yaw = yaw}, glm::ivec2(kPixels));
    return projections;
}

std::vector<Showing> Showings(const Model& model, const std::vector<Projection>& cameras) {
    std::vector<Showing> showings;
    for (const Piece& piece : model.pieces) showings.push_back({std::vector<bool>(piece.corners.size() / 3)});
    for (const Projection& camera : cameras) Look(model, camera, showings);
    return showings;
}

void KeepSeen(Model& model, const std::vector<Showing>& showings) {
    for (std::size_t p = 0; p < showings.size(); ++p) {
        std::vector<Vertex> kept;
        for (std::size_t i = 0; i < model.pieces[p].corners.size(); ++i)
            if (showings[p].seen[i / 3]) kept.push_back(model.pieces[p].corners[i]);
        model.pieces[p].corners = std::move(kept);
    }
    // Erased only after the loop, because the showings match the pieces by index.
    std::erase_if(model.pieces, [](const Piece& piece) { return piece.corners.empty(); });
}

}  // namespace

Model Thinned(Model model, int budget, const std::vector<float>& yaws) {
    // A model within the budget comes back as it is, hidden triangles included.
    if (model.Triangles() <= budget) return model;
    // Made once from the whole model, so that every round looks through the same cameras.
    const std::vector<Projection> projections = Cameras(model, yaws);

    while (true) {
        const std::vector<Showing> showings = Showings(model, projections);

        int excess = -budget;
        std::vector<std::pair<float, std::size_t>> byWorth;
        for (std::size_t p = 0; p < showings.size(); ++p) {
            excess += showings[p].Cost();
            // With equal effect 60, a piece of 4 triangles is worth 30 and one of 9 is worth 20,
            // so the larger goes first. Pieces that show nothing are left out, which also avoids
            // dividing by zero.
            if (showings[p].Cost() > 0) byWorth.emplace_back(showings[p].effect / std::sqrt(showings[p].Cost()), p);
        }
        if (excess <= 0) {
            KeepSeen(model, showings);
            return model;
        }

        // Only part of the way before looking again, since what goes uncovers what was behind it.
        std::ranges::sort(byWorth);
        // An excess of 40 takes away at least 20 in this round. The minimum of 1 makes each round
        // remove something, so the loop ends.
        int toRemove = std::max(excess / 2, 1);
        // Cannot run past the end while the budget is not negative, since the costs add up to at
        // least the excess.
        for (auto next = byWorth.begin(); toRemove > 0; ++next) {
            toRemove -= showings[next->second].Cost();
            // Emptied but not erased, so that the indices in byWorth stay valid.
            model.pieces[next->second].corners.clear();
        }
    }
}

int SeenTriangles(const Model& model, const std::vector<float>& yaws) {
    int count = 0;
    for (const Showing& showing : Showings(model, Cameras(model, yaws))) count += showing.Cost();
    return count;
}

Model WithoutBackFaces(Model model, const std::vector<float>& yaws) {
    std::vector<Vector3> gazes;
    for (float yaw : yaws) gazes.push_back(Engine::Euler({View().pitch, yaw, 0}) * Engine::kForward);
    std::vector<Showing> showings;
    for (const Piece& piece : model.pieces) {
        std::vector<bool>& seen = showings.emplace_back().seen;
        for (std::size_t i = 0; i < piece.corners.size(); i += 3) {
            const Vertex* v = &piece.corners[i];
            const Vector3 normal = glm::cross(v[1].position - v->position, v[2].position - v->position);
            // Pieces on nodes other than 0 keep all their faces. On node 0 a triangle stays if it
            // faces any one camera, even when something hides it, and one seen exactly edge-on
            // goes.
            seen.push_back(piece.node != 0 ||
                           std::ranges::any_of(gazes, [&](Vector3 gaze) { return glm::dot(gaze, normal) < 0; }));
        }
    }
    KeepSeen(model, showings);
    return model;
}

}  // namespace Content
