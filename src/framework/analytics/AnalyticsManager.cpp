/*
 * Passes reports to the handler chosen in `Init` and then repeats them to observers. Before `Init`
 * there is no handler, and event, user and attribution reports are dropped for both. Ad notices
 * take a separate path: they only raise signals and need no handler. All of this state is held per
 * run.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/AnalyticsHandlers.h"
#include "framework/platform/ServiceHandler.h"

namespace Orvane::AnalyticsManager {
namespace {

struct State {
    ServiceHandler<IAnalyticsHandler> analyticsHandler;
    AdSignal onAdShowSucc, onAdClicked;
    Signal<float> onAdRevenuePaid;
    Reports reports;
};

IAnalyticsHandler* Handler() {
    return PerRun<State>().analyticsHandler.Get();
}

void ReportEvent(const std::string& eventId, const TextMap* param) {
    if (!Handler()) return;
    Handler()->VYNEvent(eventId, param);
    // The handler can tell absent parameters, a null, from an empty map, but observers get an
    // empty map in both cases.
    Observe().onEvent(eventId, param ? *param : TextMap());
}

// The member pointer picks the operation, and the call lands in the chosen handler's override.
// `name` only labels the report for observers.
void ReportUser(const char* name, void (IAnalyticsHandler::*operation)(const TextMap*), const TextMap& param) {
    if (!Handler()) return;
    (Handler()->*operation)(&param);
    Observe().onUserProperties(name, param);
}

}  // namespace

void Init() {
    PerRun<State>().analyticsHandler.Choose<AnalyticsGooglePlayHandler, AnalyticsDummyHandler>().Init();
}

void AdjustSetEvent(const std::string& eventId) {
    // An unfilled milestone id stops here, so neither the handler nor the observers see it.
    if (eventId.empty() || !Handler()) return;
    Handler()->AdjustEvent(eventId);
    Observe().onAttribution(eventId);
}

void VYNEvent(const std::string& eventId, const TextMap& param) {
    ReportEvent(eventId, &param);
}
void VYNEvent(const std::string& eventId) {
    ReportEvent(eventId, nullptr);
}
void VYNUserSetOnce(const TextMap& param) {
    ReportUser("VYNUserSetOnce", &IAnalyticsHandler::VYNUserSetOnce, param);
}
void VYNUserSet(const TextMap& param) {
    ReportUser("VYNUserSet", &IAnalyticsHandler::VYNUserSet, param);
}
void VYNUserAdd(const TextMap& param) {
    ReportUser("VYNUserAdd", &IAnalyticsHandler::VYNUserAdd, param);
}

AdSignal& onAdShowSucc() {
    return PerRun<State>().onAdShowSucc;
}
AdSignal& onAdClicked() {
    return PerRun<State>().onAdClicked;
}
Signal<float>& onAdRevenuePaid() {
    return PerRun<State>().onAdRevenuePaid;
}
Reports& Observe() {
    return PerRun<State>().reports;
}

void OnAdShow(const std::string& adPlatform, const std::string& adType, const std::string& adId) {
    // The first call fetches the signal and the second raises it.
    onAdShowSucc()(adPlatform, adType, adId);
}
void OnAdClick(const std::string& adPlatform, const std::string& adType, const std::string& adId) {
    onAdClicked()(adPlatform, adType, adId);
}
void OnAdRevenuePaid(float revenue) {
    onAdRevenuePaid()(revenue);
}

}  // namespace Orvane::AnalyticsManager
