#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "framework/core/Singleton.h"

namespace Orvane {

/// Remembers when the player came and went by the device's clock, sets the game's speed and measures the frame rate.
class TimeManager : public Singleton<TimeManager> {
public:
    void Init();

    // Stored stamps, all in local time.
    static DateTime RegisterDay();
    static void SetRegisterDay(DateTime day);
    static DateTime LeaveTime();
    static void SetLeaveTime(DateTime time);
    static DateTime ActiveTime();
    static void SetActiveTime(DateTime time);
    static DateTime GetOfflineIncomeDay();
    static void SetOfflineIncomeDay(DateTime day);

    /// Negative if the device's clock was set back.
    static TimeSpan LeaveTimeSpan() { return DateTime::Now() - LeaveTime(); }
    static TimeSpan ActiveTimeSpan() { return DateTime::Now() - ActiveTime(); }

    /// Over the last second or so; 0 until one has passed.
    static float FPS();

    /// The game's own speed, which `StartGame` restores.
    static float TimeScale();
    static void PauseGame() { SetSpeed(0); }
    static void StartGame() { SetSpeed(TimeScale()); }
    /// Leaves `TimeScale` as it is.
    static void SetSpeed(float scale);
    static void SpeedUp(float scale);
    static void SlowDown(float scale);
    static void ResetSpeed();

    // Unix time: whole seconds, or milliseconds in the long forms.
    static std::int64_t TimeStampNow() { return DateTimeToTimeStamp(DateTime::UtcNow()); }
    static std::int64_t LongTimeStampNow() { return DateTimeToLongTimeStamp(DateTime::UtcNow()); }
    static std::int64_t DateTimeToTimeStamp(DateTime dateTime);
    static std::int64_t DateTimeToLongTimeStamp(DateTime dateTime);

    // Date texts are "yyyy-MM-dd".
    static std::string GetDateStr() { return DateToStr(DateTime::Now()); }
    static std::string GetDateStrUTC() { return DateToStr(DateTime::UtcNow()); }
    static std::string DateToStr(DateTime dt);
    /// A time of day may follow the date. Throws for a text that is no date.
    static DateTime StringToDateTime(const std::string& dateString);
    static int GetDaysPass(const std::string& dateString, const std::string& dateStringNext);
    static bool IsNextDay(const std::string& dateString, const std::string& dateStringNext);

    /// While set, leaving does not stamp `LeaveTime`, because the last absence has not been counted yet.
    bool keepsLeaveTime = false;

private:
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    static void RegisterGMHelper();

    int frameNumber = 0;
    double lastCheckFPSTime = 0;
};

}  // namespace Orvane
