#pragma once

#include "content/kit/Palette.h"

// The light of noon, for baked shadows and for pictures of models.
namespace Content::Daylight {

inline const Vector3 kSun{0.42f, 0.375f, 0.27f};
inline const Vector3 kTowardSun = glm::normalize(Vector3(-0.24f, 0.80f, -0.55f));
inline const Vector3 kSky{0.68f, 0.72f, 0.80f};

}  // namespace Content::Daylight
