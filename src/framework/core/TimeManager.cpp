/*
 * Keeps three things apart: date stamps in the stored preferences, the game's speed and frame rate
 * in a per-run record, and the frame counter in the component itself. Init stamps the start, and
 * the pause and quit hooks stamp later comings and goings. The speed exists twice, as the chosen
 * value and as the engine's scale, so that a pause can change the second and be undone from the
 * first.
 */
#include "framework/core/TimeManager.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Application.h"
#include "framework/config/BuildConfig.h"
#include "framework/console/GMManager.h"
#include "framework/core/GameSettingsPrefs.h"

namespace Orvane {
namespace {

struct Rates {
    float timeScale = 1;
    float fps = 0;
};

// Changes the chosen speed and the engine's together, whereas SetSpeed touches the engine's alone.
void SetTimeScale(float scale) {
    PerRun<Rates>().timeScale = scale;
    Time::SetScale(scale);
}

}  // namespace

void TimeManager::Init() {
    // The default DateTime stands for "not stored yet", so the first start records today and later
    // starts leave the day alone.
    if (RegisterDay() == DateTime()) SetRegisterDay(DateTime::Today());
    SetActiveTime(DateTime::Now());
    PerRun<Rates>().timeScale = 1;
    if (BuildConfig::Instance().Debug) GMManager::OnDrawInstruct().Add(*this, RegisterGMHelper);
}

void TimeManager::RegisterGMHelper() {
    GMManager::Section("速度控制：", [] {
        Gui::Button(fmt::format("当前速度:{:.4g}", Time::Scale()));
        if (Gui::Button("加速 x1.25")) SpeedUp(1.25f);
        // 0.8 is 1 / 1.25, so one press here undoes one press of the button above: 1 x 1.25 x 0.8
        // = 1.
        if (Gui::Button("减速 /1.25")) SlowDown(0.8f);
        if (Gui::Button("重置速度")) ResetSpeed();
    });
}

void TimeManager::OnUpdate() {
    ++frameNumber;
    const double interval = Time::RealElapsed() - lastCheckFPSTime;
    if (interval < 1) return;
    // Reads the counter and resets it in one step. 90 frames in 1.5 seconds give 60.
    PerRun<Rates>().fps = static_cast<float>(std::exchange(frameNumber, 0) / interval);
    lastCheckFPSTime = Time::RealElapsed();
}

void TimeManager::OnPause(bool isPaused) {
    // Coming back leaves LeaveTime as it is, so the length of the absence can still be read from
    // it.
    if (!isPaused)
        SetActiveTime(DateTime::Now());
    else if (!keepsLeaveTime)
        SetLeaveTime(DateTime::Now());
}

void TimeManager::OnQuit() {
    // A game that is closed from the background was left when it went there: that time counts as time away.
    if (!Application::Current().IsPaused() && !keepsLeaveTime) SetLeaveTime(DateTime::Now());
}

DateTime TimeManager::RegisterDay() {
    return GameSettingsPrefs::GetDateTime("RegisterDay", DateTime());
}
void TimeManager::SetRegisterDay(DateTime day) {
    GameSettingsPrefs::SetDateTime("RegisterDay", day);
}
DateTime TimeManager::LeaveTime() {
    // Before the first stamp the answer is the present moment, which makes the absence about zero.
    return GameSettingsPrefs::GetDateTime("LeaveTime", DateTime::Now());
}
void TimeManager::SetLeaveTime(DateTime time) {
    GameSettingsPrefs::SetDateTime("LeaveTime", time);
}
DateTime TimeManager::ActiveTime() {
    return GameSettingsPrefs::GetDateTime("ActiveTime", DateTime::Now());
}
void TimeManager::SetActiveTime(DateTime time) {
    GameSettingsPrefs::SetDateTime("ActiveTime", time);
}
DateTime TimeManager::GetOfflineIncomeDay() {
    return GameSettingsPrefs::GetDateTime("GetOfflineIncomeDay", DateTime::Today());
}
void TimeManager::SetOfflineIncomeDay(DateTime day) {
    GameSettingsPrefs::SetDateTime("GetOfflineIncomeDay", day);
}

float TimeManager::FPS() {
    return PerRun<Rates>().fps;
}
float TimeManager::TimeScale() {
    return PerRun<Rates>().timeScale;
}
void TimeManager::SetSpeed(float scale) {
    Time::SetScale(scale);
}
void TimeManager::SpeedUp(float scale) {
    // A factor of 1 or less is ignored here, as one of 1 or more is in SlowDown. The product
    // builds on the chosen speed: 1.25 sped up by 1.25 gives 1.5625.
    if (scale > 1) SetTimeScale(TimeScale() * scale);
}
void TimeManager::SlowDown(float scale) {
    if (scale < 1) SetTimeScale(TimeScale() * scale);
}
void TimeManager::ResetSpeed() {
    SetTimeScale(1);
}

std::int64_t TimeManager::DateTimeToTimeStamp(DateTime dateTime) {
    // The fraction is dropped: 1.9 seconds after the epoch give 1.
    return (dateTime.ToUniversal() - DateTime::UnixEpoch()) / 1s;
}

std::int64_t TimeManager::DateTimeToLongTimeStamp(DateTime dateTime) {
    return (dateTime.ToUniversal() - DateTime::UnixEpoch()) / 1ms;
}

std::string TimeManager::DateToStr(DateTime dt) {
    const DateTime::Fields f = dt.Split();
    return fmt::format("{:04}-{:02}-{:02}", f.year, f.month, f.day);
}

DateTime TimeManager::StringToDateTime(const std::string& dateString) {
    DateTime::Fields f;
    // The starred part swallows one "T" or space and is not counted. "2024-03-05" therefore gives
    // 3 and "2024-03-05 14:30:00" gives 6, while "2024-03" stops at 2 and is refused below.
    const int count = std::sscanf(dateString.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &f.year, &f.month, &f.day,
                                  &f.hour, &f.minute, &f.second);
    if (const auto parsed = DateTime::From(f); parsed && count >= 3) return *parsed;
    throw std::invalid_argument("\"" + dateString + "\" is no date");
}

int TimeManager::GetDaysPass(const std::string& dateString, const std::string& dateStringNext) {
    // Counts full spans of 24 hours: "2024-03-01" to "2024-03-03" gives 2, but 23:00 to 01:00 of
    // the next day gives 0. The result is negative when the second date is the earlier by a day or
    // more.
    return static_cast<int>((StringToDateTime(dateStringNext) - StringToDateTime(dateString)) / 24h);
}

bool TimeManager::IsNextDay(const std::string& dateString, const std::string& dateStringNext) {
    return GetDaysPass(dateString, dateStringNext) == 1;
}

}  // namespace Orvane
