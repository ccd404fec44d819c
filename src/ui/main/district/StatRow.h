#pragma once

#include "data/tables/Enums.h"
#include "theme/PageFwd.h"

namespace Cfg::railway {
struct FacilityData;
}

namespace Railway {

/// One stat of a district or a facility: its icon, its name and its value.
class StatRow : public Component {
public:
    enum class Look { Plain, Boxed };

    explicit StatRow(Look look) : look(look) {}
    View BuildLayout();

    /// With `drawsTheEye`, a value that differs from the one before jumps.
    void Show(FacilityDataType type, const std::string& value, bool drawsTheEye = false);

    /// A facility's stat at a level, followed by what the next level changes: green for the better, red for the worse.
    static std::string ValueWithChange(const Cfg::railway::FacilityData& facility, FacilityDataType type, int level);

private:
    Look look;
    Handle<Image> icon;
    Handle<Label> nameText, valueText;
};

}  // namespace Railway
