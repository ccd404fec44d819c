#pragma once

#include "content/station/Staging.h"

namespace Content::Station {

/// All that a camera can see, at its widest and in the widest window.
inline const Rect kScenery = Span(-120, 184, -120, 196);

/// The carriageways of the town, the main road first. They cross one another.
std::vector<Rect> Streets();
/// The land between the streets that belongs to the station.
Rect StationGrounds();

/// Asphalt, markings and pavements, and the driveway.
void Roads(Sketch s);
/// The houses and gardens between the streets.
void Town(Sketch s);
/// Fields and woods beyond the railway.
void Countryside(Sketch s);
/// The lawns round the station, with their paths, trees and amusements.
void Park(Sketch s);

/// A building on the ground `plot`, of a kind and colour that follow from its place.
void Building(Sketch s, const Rect& plot, int storeys);
/// A house that bridges the main road at `x`, under which traffic appears and vanishes.
void Gatehouse(Sketch s, const Rect& plot);

inline constexpr float kPavementWidth = 3;

}  // namespace Content::Station
