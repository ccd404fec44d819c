/*
 * Turns the game clock into a fraction of the day, reads the night ratio and colour from the
 * scene's curves and passes them to the shaders. The ratio also decides between day and night,
 * which switches the lamps and is polled by the switch items. Init needs the scene's fields to be
 * set.
 */
#include "world/scenery/DayNightManager.h"

#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace Railway {
namespace {

constexpr ShaderProperty kNightRatio = "_NightRatio", kNightColor = "_NightColor";
constexpr ShaderProperty kMaskMap = "_MaskMap", kMaskHalfLength = "_MaskHalfLength";

struct Sky {
    DayNightState state = DayNightState::Day;
};

}  // namespace

void DayNightManager::Init() {
    ShaderGlobals().SetTexture(kMaskMap, maskMap);
    ShaderGlobals().SetFloat(kMaskHalfLength, maskHalfLength * 0.5f);
    // A ratio between the thresholds changes nothing, so the state needs a value to start from.
    SetCurrentState(DayNightState::Day);
    SetNightColor();
    isInit = true;
}

DayNightState DayNightManager::CurrentState() {
    return PerRun<Sky>().state;
}

void DayNightManager::SetCurrentState(DayNightState state) {
    PerRun<Sky>().state = state;
    Instance().streetLamp->SetActive(state == DayNightState::Night);
}

void DayNightManager::OnUpdate() {
    if (!isInit) return;
    const RecordData& record = RecordManager::Data();
    if (record.GameHour != hourOfDay || record.GameMinute != minuteOfHour) SetNightColor();
}

void DayNightManager::SetNightColor() {
    hourOfDay = RecordManager::Data().GameHour;
    minuteOfHour = RecordManager::Data().GameMinute;
    // At 18:30 this is (0.5 + 18) / 24, about 0.77.
    const float timeOfDay = (static_cast<float>(minuteOfHour) / 60 + static_cast<float>(hourOfDay)) / 24;
    const float ratio = nightRatioCurve.Evaluate(timeOfDay);
    ShaderGlobals().SetColor(kNightColor, colorGradient.Evaluate(timeOfDay));
    ShaderGlobals().SetFloat(kNightRatio, ratio);
    // At a ratio of 0.5 neither line applies: it stays day in the evening and night in the
    // morning.
    if (ratio < kDawn) SetCurrentState(DayNightState::Day);
    if (ratio > kDusk) SetCurrentState(DayNightState::Night);
}

void DayNightSwitchItem::OnUpdate() {
    if (!items) return Log::Info("Day night item is null");
    items->SetActive(DayNightManager::CurrentState() == DayNightState::Night);
}

}  // namespace Railway
