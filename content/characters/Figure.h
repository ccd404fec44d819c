#pragma once

#include "content/characters/Cast.h"
#include "content/characters/Skeleton.h"

// The parts of a figure, each drawn in the space of its bone, and the shapes that they share.
namespace Content::Characters {

/// A node for each bone, placed as given, with all that moves with that bone.
void DrawFigure(Sketch s, const Person& person, const Placements& bones);

/// Seen from above, a larger head would hide the clothes.
inline constexpr float kHeadScale = 0.9f;
/// With the origin at the neck.
void DrawHead(Sketch neck, const Person& person);
/// The lips, in the head's space.
inline const Vector3 kMouth = Vector3(0, 0.14f, 0.28f) * kHeadScale;

/// Standing on the origin. What is worn on the back has the back at +z.
void DrawLuggage(Sketch s, const Person& person);
/// How far above their feet a bag and a trolley are held.
inline constexpr float kBagGrip = 0.42f, kTrolleyGrip = 0.72f;

/// Leaves a face out of a shell.
inline constexpr Paint kOpen{Engine::kClear};
/// A loft that is shaded as if it were round, however few its sides.
void Shell(const Sketch& s, const std::vector<Ring>& rings, const LoftPainter& painter);
/// A shell with a paint for each band, and a lid of `lid` on its last ring.
void Shell(const Sketch& s, const std::vector<Ring>& rings, const std::vector<Paint>& bands, Paint lid = kOpen);
/// The rings of an outline (x, z) for a line of (scale, y).
std::vector<Ring> Stack(const Outline& plan, const std::vector<Vector2>& line);
/// A shell spun from a line of (radius, y).
void Spindle(const Sketch& s, int sides, const std::vector<Vector2>& line, const std::vector<Paint>& bands,
             Paint lid = kOpen);

}  // namespace Content::Characters
