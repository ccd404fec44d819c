#pragma once

#include "world/indicators/WorldItem.h"

namespace Railway {

/// A season star that a facility has left for the player to tap.
class StarItem : public WorldItem {
public:
    View BuildLayout();
    /// Shows it somewhere near the position. The first star of the opening tutorial collects itself.
    void Init(int facility, Vector3 position);
    /// Sends it to the star meter, where it counts for the season. The pages take no input until it is there.
    void OnStarClick();
    int FacilityId() const { return facilityId; }

private:
    void OnCreate() override;

    float radius = 1;
    Handle<Button> starBtn;
    int facilityId = 0;
};

}  // namespace Railway
