/*
 * Takes a purchase from the player's request to the store and brings the store's answer back to
 * the game. One pair of callbacks waits for the answer, and either outcome empties both. New and
 * restored purchases share `Deliver`, which finds what the product holds, reports it, grants it
 * and tells the listeners. Saving is left to the callers, so that restoring several products
 * writes the record once.
 */
#include "services/purchases/IAPManager.h"

#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "framework/config/AppConfig.h"
#include "framework/core/MLog.h"
#include "framework/core/Messenger.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/Products.h"

namespace Railway {
namespace {

constexpr auto kLogTag = "IAPManager";

}  // namespace

void IAPManager::Purchase(const std::string& id, PurchaseCallback onSuccess, PurchaseCallback onFailure) {
    succCallback = std::move(onSuccess);
    failCallback = std::move(onFailure);
    AnalyticsUtil::OnBuyBtnClick(id);
    // The store knows SKUs and the game knows product ids, so the id is translated here and back
    // again in `Deliver`.
    AppManager::PurchaseInApp(
        AppConfig::Instance().GetSKUbyId(id), [](const std::string& sku) { Instance().OnPurchaseSucc(sku); },
        [](const std::string& state) { Instance().OnPurchaseFailed(state); });
}

std::string IAPManager::GetPriceStr(const std::string& id) {
    return AppManager::GetPriceById(AppConfig::Instance().GetSKUbyId(id));
}

void IAPManager::OnPurchaseSucc(const std::string& skuId) {
    // Saves last, so whatever the callback and the listeners of the broadcast change in the record
    // is saved as well.
    if (Deliver(skuId)) RecordManager::Save();
}

bool IAPManager::Deliver(const std::string& skuId) {
    MLog::Log(kLogTag, " IAPManager OnPurchaseSucc : " + skuId + " ");
    const std::string iapId = AppConfig::Instance().GetIdbySKU(skuId);
    if (iapId.empty()) {
        Log::Error(" OnPurchaseSucc Error! ");
        return false;
    }
    // Everything is looked up before the record is touched; a gap in the catalogue ends in the
    // failure callback with nothing half granted.
    const std::optional<Products::Contents> contents = Products::ContentsOf(iapId);
    if (!contents) {
        const std::string reason = "The catalogue lacks an entry for the product " + iapId;
        Log::Error("{}", reason);
        OnPurchaseFailed(reason);
        return false;
    }

    AnalyticsUtil::OnBuySucc(iapId);
    const RecordData& record = RecordManager::Data();
    // Has to be read before `Grant`, which adds the ids to the record and would make every one
    // look owned. With several buildings in a pack, the last one decides the flag.
    for (const auto* building : contents->buildings) isSpBuildingNew = !record.SpBuildings.contains(building->id);
    for (const auto* manager : contents->managers) isOffLineManNew = !record.OffLineMan.contains(manager->id);
    Products::Grant(iapId, *contents);

    failCallback = {};
    // The callback is taken out of its slot before it runs. It can then start another purchase
    // without having the new callbacks wiped on return.
    if (const PurchaseCallback callback = std::exchange(succCallback, {})) callback(iapId);
    Messenger::Broadcast(GameEvent::ON_PURCHASE_SUCC, iapId);
    return true;
}

void IAPManager::OnPurchaseFailed(const std::string& stateStr) {
    succCallback = {};
    // Emptied before the call for the same reason as in `Deliver`.
    if (const PurchaseCallback callback = std::exchange(failCallback, {})) callback(stateStr);
}

void IAPManager::RestoredPurchase() {
    AppManager::RestoredPurchase([](const std::vector<std::string>& skus) { Instance().OnPurchaseRestoreSucc(skus); },
                                 OnPurchaseRestoreFailed);
}

void IAPManager::OnPurchaseRestoreSucc(const std::vector<std::string>& skus) {
    // Otherwise `Deliver` would hand a restored product to the callback of an unrelated purchase.
    succCallback = {};
    bool isAnyGranted = false;
    // `|=` calls `Deliver` for each SKU; a short-circuiting `||` would stop granting after the
    // first success.
    for (const std::string& sku : skus) isAnyGranted |= Deliver(sku);
    // Leaves when there were SKUs and none could be granted. An empty list goes on to the save and
    // the notice.
    if (!isAnyGranted && !skus.empty()) return;

    RecordManager::Save();
    ShowPurchaseNotice();
}

void IAPManager::ShowPurchaseNotice() {
    UIManager::CommonPopSingle(Loc::GetText("Common_Tips_PurchaseSuccessfully"), {}, "",
                               UIConfig::Instance().GetSpriteByName("haoping_th_2"));
}

void IAPManager::OnPurchaseRestoreFailed(const std::string& stateStr) {
    MLog::Log(kLogTag, " IAP OnPurchaseRestoreFailed :" + stateStr + " ");
}

}  // namespace Railway
