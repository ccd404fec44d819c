#pragma once

#include "theme/PageFwd.h"

namespace Railway {

class FacilityController;

/// What stands between a facility and its next level. At the top level, and during a build, nothing is low.
struct Requirements {
    enum class Kind { None, Building, Power, Level, Cash };

    static Requirements RequireCheck(FacilityController& facility);
    /// The one that the player is told of.
    Kind FirstMissing() const;

    bool isBuilding = false;
    bool lowPower = false, lowLevel = false, lowCash = false;
    /// The district whose main building must have reached a level.
    int preDistrictId = 0, preDistrictLevel = 0;
};

/// A button that names the first missing requirement, and is hidden while there is none.
class RequirementWarning : public Component {
public:
    View BuildLayout();
    void Show(const Requirements& requirements);

private:
    Handle<Image> face, requireIcon;
    Handle<Label> textWarning;
    Handle<SceneObject> arrow;
};

}  // namespace Railway
