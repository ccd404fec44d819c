#pragma once

#include "content/models/trains/TrainStyle.h"

// The painted shell of a carriage, in the car's own space.
namespace Content {

/// The levels that part a hull's side, above the rails.
inline constexpr float kFloorLevel = 0.85f;
inline constexpr float kSillLevel = 1.62f;

void Hull(Sketch s, const TrainStyle& style, float back, float front);
/// Continues a hull that ends at the origin, with a windscreen and lamps.
void Nose(Sketch s, const TrainStyle& style, Paint lamps);
float NoseLength(const TrainStyle& style);

}  // namespace Content
