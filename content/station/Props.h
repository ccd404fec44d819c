#pragma once

#include "content/plan/Ground.h"
#include "content/station/Staging.h"

// Plants and street furniture, each standing on the sketch's origin.
namespace Content::Station {

void LeafyTree(Sketch s, Paint leaves);
void Conifer(Sketch s, Paint needles);
/// A tree of some kind and size, the same for the same place.
void TreeAt(Sketch s, Vector2 place);
void Bush(Sketch s, float radius, Paint leaves = kLeaf);
void Hedge(Sketch s, const Rect& ground, float height = 0.8f);
void Flowers(Sketch s, const Rect& ground, float perSquareUnit = 3);
void FlowerBed(Sketch s, const Rect& ground);

/// Faces +z.
void Bench(Sketch s, Paint seat = kWood);
void Lamp(Sketch s);
/// The halo and the pool of light of a lamp that stands here.
void LampLight(Sketch s);
void TrafficCone(Sketch s);
/// These run along x.
void Barrier(Sketch s, float length, Paint stripe = kRed);
void Railing(Sketch s, float length, float height, Paint paint);
void Bunting(Sketch s, float length);
void Awning(Sketch s, float length, float reach, Paint stripe);
void Flag(Sketch s, float height, Paint cloth);
/// A face to be read from +z, centred on the origin.
void Clock(Sketch s, float radius, Paint rim);
/// Faces +z.
void ParkedCar(Sketch s, Paint body);

/// Those of a district's fixtures that show at `level`.
void Fixtures(Sketch s, const Plan::District& district, int level);

}  // namespace Content::Station
