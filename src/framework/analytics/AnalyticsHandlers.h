/*
 * Declares two interchangeable receivers of analytics reports, one that forwards to Android and
 * one that logs. `AnalyticsManager` reaches them through their shared interface; the public
 * methods without `override` are outside it and need the concrete handler.
 */
#pragma once

#include <atomic>

#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/Singleton.h"
#include "framework/platform/MainActivity.h"

namespace Orvane {

/// Sends every report to the Android activity, and attribution events also to the analytics client once that is ready.
class AnalyticsGooglePlayHandler final : public Singleton<AnalyticsGooglePlayHandler>, public IAnalyticsHandler {
public:
    void Init() override;
    void AdjustEvent(const std::string& eventId) override;
    void VYNEvent(const std::string& eventId, const TextMap* param) override;
    // The string names a method of the activity, so it must change together with the Java side.
    void VYNUserSetOnce(const TextMap* param) override { mainActivity.Call("VYNUserSetOnce", {DicToMap(param)}); }
    void VYNUserSet(const TextMap* param) override { mainActivity.Call("VYNUserSet", {DicToMap(param)}); }
    void VYNUserAdd(const TextMap* param) override { mainActivity.Call("VYNUserAdd", {DicToMap(param)}); }
    void OnCustomEvent(const std::string& eventId, const TextMap* param);

    /// Java's null for a map that is absent.
    static JavaMap DicToMap(const TextMap* dictionary);

private:
    Routine CheckAnalyticsClient();

    // Bound in `Init`, which therefore has to come before the reports.
    MainActivity mainActivity;
    // Written on a worker and read by `AdjustEvent` on its caller's thread, hence atomic. It
    // starts false and stays so if the check finds the client unavailable.
    std::atomic<bool> isAnalyticsClientReady = false;
};

/// Logs attribution, custom and level events and drops the rest.
class AnalyticsDummyHandler final : public Singleton<AnalyticsDummyHandler>, public IAnalyticsHandler {
public:
    void Init() override {}
    void AdjustEvent(const std::string& eventId) override;
    // Dropping a report here does not silence it altogether: `AnalyticsManager` still tells its
    // observers, since a handler exists.
    void VYNEvent(const std::string&, const TextMap*) override {}
    void VYNUserSetOnce(const TextMap*) override {}
    void VYNUserSet(const TextMap*) override {}
    void VYNUserAdd(const TextMap*) override {}

    void OnCustomEvent(const std::string& eventId);
    void OnCustomEvent(const std::string& eventId, const std::string& key, const std::string& value);
    // The map may be null.
    void OnCustomEvent(const std::string& eventId, const TextMap* param);
    void OnUserLv(int lv);
    void OnLevelStart(int levelId, const std::string& sceneName);
    void OnLevelSkip(int levelId, const std::string& sceneName);
    void OnLevelFailed(int levelId, const std::string& sceneName);
    void OnLevelWin(int levelId, const std::string& sceneName);
};

}  // namespace Orvane
