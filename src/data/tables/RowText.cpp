/*
 * Writes a table row as one line of text. `ToString` walks the row's listed fields and `TextOf`
 * picks a spelling by the type of the value. The two call each other, so nested rows and lists of
 * rows are written out in full.
 */
#include <cctype>

#include "data/JsonFields.h"
#include "data/tables/Tables.h"

namespace Cfg::railway {
namespace {

template <class T>
std::string TextOf(const T& value) {
    if constexpr (HasFields<T>) {
        return ToString(value);
    } else if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
        return fmt::format("({}, {}, {})", value.x, value.y, value.z);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return fmt::to_string(value);
    } else {
        // Anything else is taken to be a range: 1 and 2 give "[1,2]", and an empty list gives
        // "[]".
        std::vector<std::string> elements;
        for (const auto& element : value) elements.push_back(TextOf(element));
        return fmt::format("[{}]", fmt::join(elements, ","));
    }
}

}  // namespace

template <class Row>
std::string ToString(const Row& row) {
    std::string text = "{ ";
    ForEachField(row, [&](std::string name, const auto& value) {
        // A field that is named after its type starts small only for the compiler's sake.
        name[0] = static_cast<char>(std::toupper(name[0]));
        text += name + ":" + TextOf(value) + ",";
    });
    return text + "}";
}

// The body of the template is visible only in this source file, so a row type printed elsewhere
// needs a line here to link. `CarData` and `BusData` are aliases of `VehicleData` and share its
// line.
template std::string ToString(const FacilityLevelInfo&);
template std::string ToString(const FacilityData&);
template std::string ToString(const DistrictData&);
template std::string ToString(const LineData&);
template std::string ToString(const AssetData&);
template std::string ToString(const VehicleData&);
template std::string ToString(const PassengerData&);
template std::string ToString(const TrainData&);
template std::string ToString(const TrainRoadData&);
template std::string ToString(const TrainQualityData&);
template std::string ToString(const TrainEliteData&);
template std::string ToString(const TaskData&);
template std::string ToString(const AdTaskData&);
template std::string ToString(const SeasonData&);

}  // namespace Cfg::railway
