/*
 * Passes store requests on to the handler that `Init` chose. The handler is looked up again for
 * each request, so no pointer to it is kept here. While there is none, a purchase or a restore
 * calls neither of its callbacks, and a price comes back as empty text. The reviewed flag lives in
 * the stored preferences and works without a handler.
 */
#include "framework/store/AppManager.h"

#include "engine/platform/Device.h"
#include "framework/config/AppConfig.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/platform/ServiceHandler.h"
#include "framework/store/AppHandlers.h"

namespace Orvane {

std::string IAppHandler::GetAppName() const {
    return AppConfig::Instance().AppName;
}

// Goes by the activity, as `IsSimulated` does, and not by which handler is asked.
std::string IAppHandler::GetChannelName() const {
    return MainActivity::Exists() ? "Android" : "Linux";
}

void IAppHandler::ShowUserProtocol() const {
    Device::OpenUrl(AppConfig::Instance().ProtocolURL);
}

void IAppHandler::ShowPrivacyPolicy() const {
    Device::OpenUrl(AppConfig::Instance().PrivacyURL);
}

namespace AppManager {
namespace {

// Null until a handler is chosen, so callers test it before use.
IAppHandler* Handler() {
    return PerRun<ServiceHandler<IAppHandler>>().Get();
}

}  // namespace

void Init() {
    // The chosen handler is initialised in the same step, so on Android the activity is bound
    // before a request can reach it.
    PerRun<ServiceHandler<IAppHandler>>().Choose<AppGooglePlayHandler, AppDummyHandler>().Init();
}

bool IsSimulated() {
    return !MainActivity::Exists();
}

void RequestStoreReview() {
    if (Handler()) Handler()->RequestStoreReview();
}

void FeedBack() {
    if (Handler()) Handler()->FeedBack();
}

void PurchaseInApp(const std::string& skuId, PurchaseCallback succCallback, PurchaseCallback failCallback) {
    if (Handler()) Handler()->PurchaseInApp(skuId, std::move(succCallback), std::move(failCallback));
}

std::string GetPriceById(const std::string& skuId) {
    return Handler() ? Handler()->GetPriceById(skuId) : "";
}

void RestoredPurchase(RestoreCallback succCallback, PurchaseCallback failCallback) {
    if (Handler()) Handler()->RestoredPurchase(std::move(succCallback), std::move(failCallback));
}

bool IsStoreReviewed() {
    // False until a value is stored, so a new player counts as not yet sent.
    return GameSettingsPrefs::GetBool("IsStoreReviewed", false);
}

void SetStoreReviewed(bool reviewed) {
    GameSettingsPrefs::SetBool("IsStoreReviewed", reviewed);
}

}  // namespace AppManager
}  // namespace Orvane
