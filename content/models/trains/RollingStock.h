#pragma once

#include "content/models/trains/TrainStyle.h"

// The cars of a train. Each is centred on the origin, stands on the rails at y = 0 and runs toward +z.
namespace Content {

inline constexpr float kCarHalfWidth = 1.4f;
/// The length of every car that leads a train or ends it.
inline constexpr float kLeadingCarLength = 9;
inline constexpr Paint kCarWindow = Paint::Hex(0x9FDCF7).Glowing(0.85f);
inline constexpr Paint kWindscreen = Paint::Hex(0x35609C).Glowing(0.3f);

void Carriage(Sketch s, const TrainStyle& style, float length, const std::vector<float>& doors);
/// Closes the last carriage of a hauled train. It reaches from the origin toward +z.
void RearBalcony(Sketch s, const TrainStyle& style);
/// A carriage with a cab at its front. At the tail of a train its lamps are red.
void DrivingCar(Sketch s, const TrainStyle& style, Paint lamps);
void DieselLocomotive(Sketch s, const TrainStyle& style);
void SteamLocomotive(Sketch s, const TrainStyle& style);

// Their parts.

/// The two flanks at `x`, each with +z pointing outward and +x toward the front of the car.
std::array<Sketch, 2> Flanks(Sketch s, float x = kCarHalfWidth);
void Bogie(Sketch s, const TrainStyle& style);
void Buffers(Sketch s, Paint beam);
/// Centred on the origin, shining toward +z.
void Headlamp(Sketch s, float radius, Paint rim, Paint light = Palette::kLamplight);
/// Flat, and centred on the origin.
void FramedWindow(Sketch s, const Outline& glass, Paint frame);
void BadgeOf(Sketch s, const TrainStyle& style, float size, Paint paint);

}  // namespace Content
