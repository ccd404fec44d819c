#pragma once

namespace Content {

class Bake;

/// Writes Models/Facilities, and the atlas "Facilities" with their pictures.
void BakeFacilities(Bake& bake);

}  // namespace Content
