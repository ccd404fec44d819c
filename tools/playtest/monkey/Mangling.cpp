// Records that are well-formed but make no sense.

#include <charconv>

#include "data/record/RecordManager.h"
#include "data/record/TimeText.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/monkey/Dice.h"

namespace Playtest {
namespace {

using namespace Orvane;

constexpr int kOddNumbers[] = {-2'147'483'647 - 1, -1'000'000, -2, -1, 0, 1, 2, 5, 9, 24, 61, 999, 2'147'483'647};
constexpr double kOddFractions[] = {-1e30, -1, 0, 1e-30, 0.5, 1e30};
constexpr const char* kOddStamps[] = {"0001-01-01T00:00:00",  "0001-01-01T00:00:01Z",      "1969-12-31T23:59:59-11:00",
                                      "2026-03-02T09:00:05Z", "2090-06-15T12:00:00+14:00", "9999-12-31T23:59:59"};
constexpr const char* kOddSpans[] = {"-3999999.00:00:00", "-00:00:01", "3999999.00:00:00"};
constexpr const char* kOddTexts[] = {"", "soon", "0001-01-01", "9999-12-31", "2026-02-30"};

/// Most keys are ids: one that the tables lack, or that of a neighbour.
std::string OddKey(const std::string& key, Dice& dice) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    const bool isId = error == std::errc() && end == key.data() + key.size();
    return std::to_string(isId && dice.OneIn(2) ? id ^ 1 : dice.Pick(kOddNumbers));
}

/// `before` is the same place in the record before it was spoilt, if it had that place.
void MangleCollection(Json& value, const Json* before, Dice& dice) {
    // An empty one gains an entry of the kind that it held, or else a number, which is what most of them hold.
    if (value.empty()) {
        const bool hadEntries = before && before->is_structured() && !before->empty();
        const auto model = hadEntries ? std::next(before->begin(), dice.Below(before->size())) : Json::const_iterator();
        const Json entry = hadEntries ? *model : Json(dice.Pick(kOddNumbers));
        if (value.is_array())
            value.push_back(entry);
        else
            value[hadEntries && before->is_object() ? OddKey(model.key(), dice)
                                                    : std::to_string(dice.Pick(kOddNumbers))] = entry;
        return;
    }
    const auto chosen = std::next(value.begin(), dice.Below(value.size()));
    if (const Json copy = *chosen; dice.OneIn(2))
        value.erase(chosen);
    else if (dice.OneIn(3))
        value.clear();
    else if (value.is_array())
        value.push_back(copy);
    else
        value[OddKey(chosen.key(), dice)] = copy;
}

/// It stays of its kind.
void Mangle(Json& value, const Json* before, Dice& dice) {
    if (value.is_structured()) {
        MangleCollection(value, before, dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = dice.Pick(kOddFractions);
    } else if (value.is_number()) {
        value = dice.OneIn(3) ? value.get<int>() ^ 1 : dice.Pick(kOddNumbers);
    } else if (value.is_string()) {
        const std::string text = value;
        value = ParseIsoText(text)    ? dice.Pick(kOddStamps)
                : ParseSpanText(text) ? dice.Pick(kOddSpans)
                                      : dice.Pick(kOddTexts);
    }
}

void MangleSomewhere(Json& record, const Json& unspoilt, Dice& dice) {
    Json* value = &record;
    std::string path;
    const auto enter = [&](Json::iterator member) {
        path += "/" + (value->is_object() ? member.key() : std::to_string(member - value->begin()));
        value = &*member;
    };
    // Most of a record is in its few collections, which so get half of the turns.
    const bool wantsCollection = dice.OneIn(2);
    Json::iterator top;
    do top = std::next(record.begin(), dice.Below(record.size()));
    while (wantsCollection && !top->is_structured());
    enter(top);
    while (value->is_structured() && !value->empty() && !dice.OneIn(4))
        enter(std::next(value->begin(), dice.Below(value->size())));
    const Json::json_pointer place(path);
    Mangle(*value, unspoilt.contains(place) ? &unspoilt[place] : nullptr, dice);
    Log::Info("mangled {}: {:.100}", path, value->dump());
}

/// Restarts on the live record with so many of its values spoilt.
Json RestartMangled(Player& player, Arguments& arguments) {
    const int changes = arguments.Integer();
    Dice dice(arguments.Integer());
    const Json unspoilt = RecordManager::Data().ToJson();
    Json record = unspoilt;
    for (int change = 0; change < changes; ++change) MangleSomewhere(record, unspoilt, dice);
    player.PutRecordAtNextStart(record.dump());
    player.Do("restart");

    const bool isRefused = RecordManager::Instance().HasLoadedEarlierSave();
    if (isRefused && !std::ranges::count(Storage::Current().saves.DamagedTexts(RecordManager::fileName), record.dump()))
        throw CommandError("the refused record was not kept");
    return {{"refused", isRefused}};
}

}  // namespace

Subject Mangling() {
    return {{{"mangle", "CHANGES SEED", RestartMangled}}};
}

}  // namespace Playtest
