// The saved form of RecordData.

#include "data/JsonFields.h"
#include "data/record/RecordData.h"
#include "data/record/TimeText.h"

using namespace Orvane;

namespace {

struct RecordFormat {
    static constexpr bool kEveryKeyRequired = false;

    /// A field that is named after its type starts with a small letter here, but not in the text.
    static std::string KeyOf(std::string_view field) {
        // Any other member is saved under its own name, so renaming one makes older saves fall
        // back to its default unless the old key is mapped here.
        if (field == "districtState") return "DistrictState";
        if (field == "districtRecordData") return "DistrictRecordData";
        if (field == "trainRecordData") return "TrainRecordData";
        if (field == "seasonPassState") return "SeasonPassState";
        return std::string(field);
    }
};
using RecordJson = Cfg::JsonFields<RecordFormat>;

// A value that is not a string never reaches the parser and fails the same check as unreadable
// text. That check has to throw, because the result is dereferenced right after it.
template <class T>
T ParseText(const Json& json, std::optional<T> (*parse)(std::string_view), const char* kind) {
    const std::optional<T> value = json.is_string() ? parse(json.get_ref<const std::string&>()) : std::nullopt;
    Cfg::Expect(value.has_value(), kind, json);
    return *value;
}

}  // namespace

template <>
struct Cfg::JsonForm<DateTime> {
    static DateTime Read(const Json& json) { return ParseText(json, ParseIsoText, "a date and time"); }
    static Json Write(DateTime time) { return ToIsoText(time); }
};

template <>
struct Cfg::JsonForm<TimeSpan> {
    static TimeSpan Read(const Json& json) { return ParseText(json, ParseSpanText, "a time span"); }
    static Json Write(TimeSpan span) { return ToSpanText(span); }
};

template <>
struct Cfg::JsonForm<SeasonReward> {
    static SeasonReward Read(const Json& json) {
        Expect(json.is_object() || json.is_null(), "an object", json);
        SeasonReward reward;
        RecordJson::ReadMember(json, "levelListInternal", reward.levelListInternal);
        return reward;
    }
    static Json Write(const SeasonReward& reward) {
        // The count is derived from the list and is not read back, so the two cannot disagree
        // after loading.
        return {{"levelListInternal", reward.levelListInternal}, {"ClaimedCount", reward.ClaimedCount()}};
    }
};

Json RecordData::ToJson() {
    // The balances are private to `RecordData` and not among the listed fields, so they are added
    // by hand here and need a matching line in `from_json`. `CurrentStations` is written only,
    // being worked out from a facility level.
    Json json = RecordJson::Write<RecordFields>(*this);
    json["CurrentStations"] = CurrentStations();
    json["Cash"] = cash;
    json["Diamond"] = diamond;
    json["AdTicket"] = adTicket;
    json["StarCollectCount"] = starCollectCount;
    return json;
}

void Orvane::from_json(const Json& json, RecordData& record) {
    RecordJson::Read<RecordFields>(json, record);
    const auto readProperty = [&](const char* key, auto set) {
        double value = 0;
        RecordJson::ReadMember(json, key, value);
        // The setter runs only for a key that is present; otherwise the 0 above would replace a
        // default such as the 5000 of starting cash. Going through the setters also caps what is
        // loaded: 2,000,000,000 in the text becomes 1,000,000,000.
        if (json.contains(key)) (record.*set)(ToInt(value));
    };
    readProperty("Cash", &RecordData::SetCash);
    readProperty("Diamond", &RecordData::SetDiamond);
    readProperty("AdTicket", &RecordData::SetAdTicket);
    readProperty("StarCollectCount", &RecordData::SetStarCollectCount);
}
