#pragma once

#include <string>
#include <vector>

#include "framework/core/ScriptableObjectSingleton.h"

namespace Orvane {

/// A product that the store sells.
struct IAPInfo {
    std::string IAPId;     ///< The game's key.
    std::string inAppSKU;  ///< The store's key.
    float price = 0;       ///< Shown until the store answers.
    std::string desc;
};

/// The app's identity, links and products, from AppConfig.json.
struct AppConfig : ScriptableObjectSingleton<AppConfig> {
    // Each answers from the first row that matches, or with an empty text or 0.
    std::string GetSKUbyId(std::string_view IAPId) const;
    std::string GetIdbySKU(std::string_view inAppSKU) const;
    float GetIAPDefaultPrice(std::string_view IAPId) const;
    std::string GetIAPDesc(std::string_view IAPId) const;

    std::string packageName = "com.orvane.railway";
    std::string Version = "1.0.0";
    int BundleVersionCode = 100;
    std::string StoreAppId;
    std::string AppName = "MyGame";
    std::string ProtocolURL;  ///< The terms of use.
    std::string PrivacyURL;
    std::string GDPRMail;

    // Carried for the Android side: its ad networks, attribution and analytics.
    std::string FaceBookAppID, AdmobAppId, AdmobRewardId;
    std::string MAXSDKKey, MAXRewardId, MAXInterId, MAXBannerId, MAXSplashId, MAXNativeId;
    std::string AdjustId, VYNAppId;

    std::vector<IAPInfo> IAPInfos;

    std::string SupportMail;
    /// What the store account's product codes begin with.
    std::string ProductPrefix;
    /// The web host of the iOS store.
    std::string AppStoreHost;
    /// The 32 characters that open the save files of earlier installations. A secret: never log it.
    std::string LegacySaveKey;
};

void from_json(const Json& json, IAPInfo& info);
void from_json(const Json& json, AppConfig& config);

}  // namespace Orvane
