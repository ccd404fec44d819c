#pragma once

#include "content/models/trains/TrainStyle.h"

namespace Content {

/// The locomotive or driving car alone, facing +z.
void LeadingCar(Sketch s, const TrainStyle& style);
/// Sleepers and rails along z, with the rail top at y = 0.
void DisplayTrack(Sketch s, float length);

}  // namespace Content
