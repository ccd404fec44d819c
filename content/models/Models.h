#pragma once

namespace Content {

class Bake;

/// Writes Models/Facilities with their staff, and the atlas "Facilities" with their pictures.
void BakeFacilities(Bake& bake);
/// Writes Models/Trains, and the atlas "Trains" with their pictures.
void BakeTrains(Bake& bake);
/// Writes Models/Vehicles.
void BakeVehicles(Bake& bake);
/// Writes Models/Props, and the atlas "Props" with their pictures.
void BakeProps(Bake& bake);

}  // namespace Content
