/*
 * Carries out store requests in two ways. The Android handler opens links for the review page and
 * the feedback mail, and hands a purchase to the activity while its callbacks wait in `pending`;
 * the answer comes back through `OnMessage`, which routes it to the completed or the failed
 * method. `Init` binds the activity that purchases and prices go through. The dummy handler needs
 * no answer from outside: it calls the success callback of a purchase or a restore before the
 * request returns.
 */
#include "framework/store/AppHandlers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "framework/config/AppConfig.h"

namespace Orvane {

void AppGooglePlayHandler::Init() {
    Log::Info("AppGooglePlayHandler Init");
    mainActivity.Bind();
}

void AppGooglePlayHandler::RequestStoreReview() {
    Device::OpenUrl("market://details?id=" + AppConfig::Instance().packageName);
}

void AppGooglePlayHandler::SendEmail() {
    // Only the subject and the body are escaped; the address goes into the link as it is
    // configured.
    Device::OpenUrl("mailto:" + AppConfig::Instance().SupportMail + "?subject=" + MyEscapeURL("FeedBack") +
                    "&body=" + MyEscapeURL("I meet some problems "));
}

std::string AppGooglePlayHandler::MyEscapeURL(std::string_view url) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    std::string escaped;
    for (const char c : url)
        escaped +=
            kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    return escaped;
}

void AppGooglePlayHandler::PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback,
                                         PurchaseCallback failCallback) {
    Log::Info("PurchaseInApp {}", skuId);
    // There is one slot: a second purchase before the answer replaces the callbacks of the first,
    // which are then never called. It is filled before the call, so that an answer finds it ready
    // however early it comes.
    pending = {std::move(succCallback), std::move(failCallback)};
    mainActivity.Call("PurchaseInApp", {skuId});
}

void AppGooglePlayHandler::RestoredPurchase(RestoreCallback /*succCallback*/, PurchaseCallback /*failCallback*/) {
    Log::Info("RestoredPurchase");
}

// Static, so it can be asked before `Init`; the bound check sends that case to the engine's clock.
int AppGooglePlayHandler::GetSecondsFromStart() {
    if (MainActivity::Exists() && Instance().mainActivity.IsBound())
        return Instance().mainActivity.CallInt("GetSecondsFromStart");
    return ToInt(Time::RealElapsed());
}

// Messages with other names are ignored.
void AppGooglePlayHandler::OnMessage(const std::string& name, const std::string& payload) {
    if (name == "OnPurchaseCompleted") return OnPurchaseCompleted(payload);
    if (name == "OnPurchaseFailed") return OnPurchaseFailed(payload);
}

// Both answers drop the pending pair before they call back, since a callback may start the next purchase.
void AppGooglePlayHandler::OnPurchaseCompleted(const std::string& skuId) {
    Log::Info("OnPurchaseCompleted");
    // An empty callback tests false, so an answer with nothing pending, such as a repeated one, is
    // only logged.
    if (const PurchaseCallback callback = std::exchange(pending, {}).succCallback) callback(skuId);
}

void AppGooglePlayHandler::OnPurchaseFailed(const std::string& stateStr) {
    Log::Info("OnPurchaseFailed");
    if (const PurchaseCallback callback = std::exchange(pending, {}).failCallback) callback(stateStr);
}

void AppDummyHandler::RequestStoreReview() {
    Log::Info("AppDummyHandler RequestStoreReview");
}

void AppDummyHandler::FeedBack() {
    Log::Info("AppDummyHandler FeedBack");
}

void AppDummyHandler::PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback,
                                    PurchaseCallback /*failCallback*/) {
    Log::Info("PurchaseInApp {}", skuId);
    // Runs inside the call, so the caller must have its own state ready before it asks for the
    // purchase.
    if (succCallback) succCallback(skuId);
}

void AppDummyHandler::RestoredPurchase(RestoreCallback succCallback, PurchaseCallback /*failCallback*/) {
    Log::Info("RestoredPurchase");
    const std::string& prefix = AppConfig::Instance().ProductPrefix;
    if (succCallback) succCallback({prefix + ".trainmodel1.0299", prefix + ".trainmodel2.0599"});
}

void AppDummyHandler::OpenStore_WriteReview(const std::string& appId) {
    // Without an id the link would name no app.
    if (appId.empty()) return;
    Device::OpenUrl("https://" + AppConfig::Instance().AppStoreHost + "/cn/app/id" + appId +
                    "?mt=8&action=write-review");
}

}  // namespace Orvane
