#pragma once

#include "framework/core/Singleton.h"
#include "framework/platform/MainActivity.h"
#include "framework/store/AppManager.h"

namespace Orvane {

/// Buys through the Android activity, which answers with messages to this object, by its name.
class AppGooglePlayHandler final : public Singleton<AppGooglePlayHandler>, public IAppHandler {
public:
    void Init() override;
    void RequestStoreReview() override;
    void FeedBack() override { SendEmail(); }
    void PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback, PurchaseCallback failCallback) override;
    std::string GetPriceById(const std::string& skuId) override {
        return mainActivity.CallText("GetPriceById", {skuId});
    }
    void RestoredPurchase(RestoreCallback succCallback, PurchaseCallback failCallback) override;

    void SendEmail();
    /// As a form's value, but with "%20" for a blank.
    static std::string MyEscapeURL(std::string_view url);
    /// Since the app was started. Without the activity it is by the engine's own clock.
    static int GetSecondsFromStart();

    // Remote settings, of which there are none.
    std::string GetString(std::string_view /*key*/) const { return {}; }
    int GetInt(std::string_view /*key*/) const { return 0; }
    float GetFloat(std::string_view /*key*/) const { return 0; }
    bool GetBool(std::string_view /*key*/) const { return true; }

    void OnPurchaseCompleted(const std::string& skuId);
    void OnPurchaseFailed(const std::string& stateStr);

private:
    struct PendingPurchase {
        PurchaseCallback succCallback, failCallback;
    };

    void OnMessage(const std::string& name, const std::string& payload) override;

    MainActivity mainActivity;
    PendingPurchase pending;
};

/// Stands in for the store: every purchase succeeds at once and costs nothing.
class AppDummyHandler final : public Singleton<AppDummyHandler>, public IAppHandler {
public:
    void Init() override {}
    void RequestStoreReview() override;
    void FeedBack() override;
    void PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback, PurchaseCallback failCallback) override;
    std::string GetPriceById(const std::string& /*skuId*/) override { return "$2.99"; }
    void RestoredPurchase(RestoreCallback succCallback, PurchaseCallback failCallback) override;

    /// Opens the iOS store's page for writing a review.
    void OpenStore_WriteReview(const std::string& appId);
};

}  // namespace Orvane
