#pragma once

/// The one source of chance. It is seeded with the application, so a run can be repeated exactly on any machine.
namespace Engine::Random {

/// From `first` up to but not including `end`; `first` when that range is empty.
int Below(int first, int end);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

void Seed(unsigned long long seed);

}  // namespace Engine::Random
