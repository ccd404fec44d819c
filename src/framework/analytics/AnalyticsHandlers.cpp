/*
 * Carries analytics reports to their destination: the Android activity and the analytics client in
 * one handler, the log in the other. `Init` binds the activity and starts a check of the client on
 * a worker; until that check succeeds, attribution events go to the activity alone and are not
 * resent later. Text maps are converted for Java on each call.
 */
#include "framework/analytics/AnalyticsHandlers.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsClient.h"
#include "framework/core/IOUtils.h"
#include "framework/core/MLog.h"

namespace Orvane {
namespace {

constexpr const char* kTag = "AnalyticsGooglePlayHandler";

}  // namespace

void AnalyticsGooglePlayHandler::Init() {
    MLog::Log(kTag, "Init");
    mainActivity.Bind();
    StartRoutine(CheckAnalyticsClient());
}

// Runs the dependency check on a worker, then resumes to log the result. The flag is set inside
// the worker, so events may reach the client before the status is logged.
Routine AnalyticsGooglePlayHandler::CheckAnalyticsClient() {
    AnalyticsClient& client = AnalyticsClient::Current();
    std::string status;
    // Capturing by reference works because the locals live in the coroutine's frame, which lasts
    // across the suspension.
    co_await OnWorker([&] {
        status = client.CheckDependencies();
        isAnalyticsClientReady = status == AnalyticsClient::kAvailable;
    });
    MLog::Log(kTag, "The analytics client's status: " + status);
    if (!isAnalyticsClientReady) Log::Error("The analytics client cannot be used: {}", status);
}

void AnalyticsGooglePlayHandler::AdjustEvent(const std::string& eventId) {
    MLog::Log(kTag, "AdjustEvent  eventId: " + eventId);
    mainActivity.Call("AdjustEvent", {eventId});
    // The activity has already been called, so an unready client costs only the second copy of the
    // event.
    if (!isAnalyticsClientReady) return;
    MLog::Log(kTag, "LogEvent " + eventId);
    AnalyticsClient::Current().LogEvent(eventId, {});
}

void AnalyticsGooglePlayHandler::VYNEvent(const std::string& eventId, const TextMap* param) {
    MLog::Log(kTag, "VYNEvent  eventId: " + eventId);
    mainActivity.Call("VYNEvent", {eventId, DicToMap(param)});
}

void AnalyticsGooglePlayHandler::OnCustomEvent(const std::string& eventId, const TextMap* param) {
    mainActivity.Call("CustomEventWithParams", {eventId, DicToMap(param)});
}

JavaMap AnalyticsGooglePlayHandler::DicToMap(const TextMap* dictionary) {
    AndroidBridge* bridge = AndroidBridge::Current();
    // An empty map still goes through the bridge and is not treated as absent; without a bridge
    // the result is null whatever the map holds.
    return bridge && dictionary ? bridge->MakeMap(*dictionary) : JavaMap();
}

void AnalyticsDummyHandler::AdjustEvent(const std::string& eventId) {
    Log::Info("AdjustEvent  eventId: {}", eventId);
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId) {
    Log::Info("OnCustomEvent  eventId: {}", eventId);
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId, const std::string& key,
                                          const std::string& value) {
    Log::Info("OnCustomEvent  eventId: {}    Key: {}    Value: {}", eventId, key, value);
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId, const TextMap* param) {
    // An absent map is passed on as a JSON null, so the pointer is not dereferenced.
    Log::Info("OnCustomEvent  eventId: {} {}", eventId, IOUtils::SerializeObject(param ? Json(*param) : Json()));
}

void AnalyticsDummyHandler::OnUserLv(int lv) {
    Log::Info("OnUserLv {}", lv);
}

void AnalyticsDummyHandler::OnLevelStart(int levelId, const std::string& sceneName) {
    Log::Info("OnLevelStart {} {}", levelId, sceneName);
}

void AnalyticsDummyHandler::OnLevelSkip(int levelId, const std::string& sceneName) {
    Log::Info("OnLevelSkip {} {}", levelId, sceneName);
}

void AnalyticsDummyHandler::OnLevelFailed(int levelId, const std::string& sceneName) {
    Log::Info("OnLevelFailed {} {}", levelId, sceneName);
}

void AnalyticsDummyHandler::OnLevelWin(int levelId, const std::string& sceneName) {
    Log::Info("OnLevelWin {} {}", levelId, sceneName);
}

}  // namespace Orvane
