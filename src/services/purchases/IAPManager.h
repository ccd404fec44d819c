#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/store/AppManager.h"

namespace Railway {

/// Buys products by their ids. A purchase that the store confirms is granted, handed to its callback, broadcast as
/// `GameEvent::ON_PURCHASE_SUCC` and saved, in that order.
class IAPManager : public Singleton<IAPManager> {
public:
    /// `onSuccess` gets the product id. A purchase that is still pending loses its callbacks to this one.
    void Purchase(const std::string& id, PurchaseCallback onSuccess = {}, PurchaseCallback onFailure = {});
    /// Empty while the store has no price.
    static std::string GetPriceStr(const std::string& id);
    /// Grants again whatever the store says was bought earlier.
    void RestoredPurchase();
    /// Tells the player of a purchase that has nothing else to show for itself.
    static void ShowPurchaseNotice();

    // False if the last such product was owned already, and so was paid back in diamonds.
    bool IsSpBuildingNew() const { return isSpBuildingNew; }
    bool IsOffLineManNew() const { return isOffLineManNew; }

    // The store's answers.
    void OnPurchaseSucc(const std::string& skuId);
    void OnPurchaseFailed(const std::string& stateStr);
    void OnPurchaseRestoreSucc(const std::vector<std::string>& skus);
    static void OnPurchaseRestoreFailed(const std::string& stateStr);

private:
    /// All but the saving. False if nothing was granted.
    bool Deliver(const std::string& skuId);

    PurchaseCallback succCallback, failCallback;
    bool isSpBuildingNew = false;
    bool isOffLineManNew = false;
};

}  // namespace Railway
