#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. Scaled time is the game's; real time also runs while the scale is 0.
/// Both stand still within a frame. The date and the time of day are `DateTime`'s.
namespace Engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall does not throw everything forward.
inline constexpr float kLongestFrame = 1.0f / 3;

/// The scaled length of this frame; `kFixedStep` within a fixed step.
float Delta();
float RealDelta();
/// Scaled time since the application began.
double Elapsed();
double RealElapsed();
std::int64_t FrameCount();

float Scale();
/// Counts from the next frame on.
void SetScale(float scale);

/// For the application alone.
void BeginFrame(double realSeconds);
/// For the application alone: true, and within a fixed step, as long as another one is due in this frame.
bool NextFixedStep();

}  // namespace Engine::Time
