#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// Where the reports of `AnalyticsManager` go. A null map is one that is absent.
class IAnalyticsHandler {
public:
    virtual void Init() = 0;
    virtual void AdjustEvent(const std::string& eventId) = 0;
    virtual void VYNEvent(const std::string& eventId, const TextMap* param) = 0;
    virtual void VYNUserSetOnce(const TextMap* param) = 0;
    virtual void VYNUserSet(const TextMap* param) = 0;
    virtual void VYNUserAdd(const TextMap* param) = 0;

    // Remote settings, of which neither handler has any.
    std::string GetString(std::string_view /*key*/) const { return {}; }
    int GetInt(std::string_view /*key*/) const { return 0; }
    float GetFloat(std::string_view /*key*/) const { return 0; }
    bool GetBool(std::string_view /*key*/) const { return false; }

protected:
    ~IAnalyticsHandler() = default;
};

/// Attribution events, named events and user properties. Reports before `Init` are dropped, and no map is kept.
namespace AnalyticsManager {

/// Takes the Android handler where there is an activity, and the simulating one elsewhere.
void Init();

/// An attribution event by its token; an empty one is ignored.
void AdjustSetEvent(const std::string& eventId);
void VYNEvent(const std::string& eventId, const TextMap& param);
/// With no map at all.
void VYNEvent(const std::string& eventId);
/// Sets the properties that have no value yet.
void VYNUserSetOnce(const TextMap& param);
void VYNUserSet(const TextMap& param);
/// Adds to numeric properties.
void VYNUserAdd(const TextMap& param);

/// Carries the ad network, the ad's type and its id.
using AdSignal = Signal<const std::string&, const std::string&, const std::string&>;
AdSignal& onAdShowSucc();
AdSignal& onAdClicked();
Signal<float>& onAdRevenuePaid();

// For the ads service, which raises those three.
void OnAdShow(const std::string& adPlatform, const std::string& adType, const std::string& adId);
void OnAdClick(const std::string& adPlatform, const std::string& adType, const std::string& adId);
void OnAdRevenuePaid(float revenue);

/// Lets tools and tests see what is passed to the handler.
struct Reports {
    Signal<const std::string&> onAttribution;
    Signal<const std::string&, const TextMap&> onEvent;
    /// The first argument is "VYNUserSetOnce", "VYNUserSet" or "VYNUserAdd".
    Signal<const std::string&, const TextMap&> onUserProperties;
};
Reports& Observe();

}  // namespace AnalyticsManager
}  // namespace Orvane
