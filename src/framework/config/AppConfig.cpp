/*
 * Answers product questions from the list of `IAPInfo` rows and fills the configuration from its
 * JSON. The four getters differ only in which field they match and which they return, and leave
 * the search to `LookUp`.
 */
#include "framework/config/AppConfig.h"

namespace Orvane {
namespace {

// Searches from the front for the row whose `key` field equals `wanted` and copies its `result`
// field. With one row of id "a" and price 2, asking for the price of "a" gives 2 and of "b" gives
// 0. A caller therefore can't tell a missing row from one whose field is empty or 0.
template <class Result>
Result LookUp(const std::vector<IAPInfo>& rows, std::string IAPInfo::*key, std::string_view wanted,
              Result IAPInfo::*result) {
    const auto row = std::ranges::find(rows, wanted, key);
    return row == rows.end() ? Result() : *row.*result;
}

}  // namespace

std::string AppConfig::GetSKUbyId(std::string_view IAPId) const {
    return LookUp(IAPInfos, &IAPInfo::IAPId, IAPId, &IAPInfo::inAppSKU);
}

std::string AppConfig::GetIdbySKU(std::string_view inAppSKU) const {
    return LookUp(IAPInfos, &IAPInfo::inAppSKU, inAppSKU, &IAPInfo::IAPId);
}

float AppConfig::GetIAPDefaultPrice(std::string_view IAPId) const {
    return LookUp(IAPInfos, &IAPInfo::IAPId, IAPId, &IAPInfo::price);
}

std::string AppConfig::GetIAPDesc(std::string_view IAPId) const {
    return LookUp(IAPInfos, &IAPInfo::IAPId, IAPId, &IAPInfo::desc);
}

// Used for each element when the list `IAPInfos` is read below.
void from_json(const Json& json, IAPInfo& info) {
    ReadMember(json, "IAPId", info.IAPId);
    ReadMember(json, "inAppSKU", info.inAppSKU);
    ReadMember(json, "price", info.price);
    ReadMember(json, "desc", info.desc);
}

// The texts are the keys of the JSON file and match the fields' names, so renaming one means
// changing the file too. A new field needs a line here to be read.
void from_json(const Json& json, AppConfig& config) {
    ReadMember(json, "packageName", config.packageName);
    ReadMember(json, "Version", config.Version);
    ReadMember(json, "BundleVersionCode", config.BundleVersionCode);
    ReadMember(json, "StoreAppId", config.StoreAppId);
    ReadMember(json, "AppName", config.AppName);
    ReadMember(json, "ProtocolURL", config.ProtocolURL);
    ReadMember(json, "PrivacyURL", config.PrivacyURL);
    ReadMember(json, "GDPRMail", config.GDPRMail);
    ReadMember(json, "FaceBookAppID", config.FaceBookAppID);
    ReadMember(json, "AdmobAppId", config.AdmobAppId);
    ReadMember(json, "AdmobRewardId", config.AdmobRewardId);
    ReadMember(json, "MAXSDKKey", config.MAXSDKKey);
    ReadMember(json, "MAXRewardId", config.MAXRewardId);
    ReadMember(json, "MAXInterId", config.MAXInterId);
    ReadMember(json, "MAXBannerId", config.MAXBannerId);
    ReadMember(json, "MAXSplashId", config.MAXSplashId);
    ReadMember(json, "MAXNativeId", config.MAXNativeId);
    ReadMember(json, "AdjustId", config.AdjustId);
    ReadMember(json, "VYNAppId", config.VYNAppId);
    ReadMember(json, "IAPInfos", config.IAPInfos);
    ReadMember(json, "SupportMail", config.SupportMail);
    ReadMember(json, "ProductPrefix", config.ProductPrefix);
    ReadMember(json, "AppStoreHost", config.AppStoreHost);
    ReadMember(json, "LegacySaveKey", config.LegacySaveKey);
}

}  // namespace Orvane
