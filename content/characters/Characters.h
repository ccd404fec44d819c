#pragma once

namespace Content {

class Bake;

/// Writes Models/Passengers: for each kind a character asset, with its two models and its compressed frames.
void BakePassengers(Bake& bake);

}  // namespace Content
