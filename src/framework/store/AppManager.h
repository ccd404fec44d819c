#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

/// Gets the SKU that was bought, or the store's word for what went wrong.
using PurchaseCallback = std::function<void(const std::string&)>;
using RestoreCallback = std::function<void(const std::vector<std::string>& skus)>;

/// The store behind `AppManager`.
class IAppHandler {
public:
    virtual void Init() = 0;
    virtual void RequestStoreReview() = 0;
    virtual void FeedBack() = 0;
    virtual void PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback,
                               PurchaseCallback failCallback) = 0;
    virtual std::string GetPriceById(const std::string& skuId) = 0;
    virtual void RestoredPurchase(RestoreCallback succCallback, PurchaseCallback failCallback) = 0;

    std::string GetAppName() const;
    /// The platform that the game runs on.
    std::string GetChannelName() const;
    void ShowUserProtocol() const;
    void ShowPrivacyPolicy() const;

protected:
    ~IAppHandler() = default;
};

/// Purchases, the store's review page and the feedback mail. Requests before `Init` are dropped.
namespace AppManager {

/// Takes the Android handler where there is an activity, and the simulating one elsewhere.
void Init();
/// True where purchases succeed without any money being charged.
bool IsSimulated();

void RequestStoreReview();
void FeedBack();
/// One of the two callbacks runs, unless another purchase is started first.
void PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback, PurchaseCallback failCallback);
/// Empty while the store has no price.
std::string GetPriceById(const std::string& skuId);
/// On Android no answer comes, so do not wait for one.
void RestoredPurchase(RestoreCallback succCallback, PurchaseCallback failCallback);

/// Whether the player has been sent to the review page. Stored.
bool IsStoreReviewed();
void SetStoreReviewed(bool reviewed);

}  // namespace AppManager
}  // namespace Orvane
