#pragma once

#include "framework/core/Singleton.h"

namespace Railway {

/// Knows the part of the screen that the information bar and a district's page leave free, so that a focused facility
/// can be shown in the middle of it.
class CameraAnchorProvider : public Singleton<CameraAnchorProvider> {
public:
    void Init();
    /// How far the free part's middle lies above the screen's, as a share of the screen's height.
    float ScreenOffsetPercentNormal();

    /// Controls on the upper and the lower edge of the free part.
    Handle<SceneObject> top;
    Handle<SceneObject> bottom;

private:
    float screenOffsetPercentNormal = 0;
};

}  // namespace Railway
