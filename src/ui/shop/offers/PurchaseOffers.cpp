/*
 * Runs the offer pages that open by themselves or on a tap outside the shop. PurchaseOfferPage
 * holds the common part: it shows the price of iapId, buys it and calls OnBuySucc, where a page
 * adds its own ending. The static Offer methods open a page, and each showing is reported from
 * there or from OnOpen.
 */
#include "ui/shop/offers/PurchaseOffers.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/purchases/IAPManager.h"
#include "theme/PageKit.h"
#include "ui/common/PriceButton.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"

namespace Railway {
namespace {

constexpr float kNoEnd = -1;  // For the hours that an offer has left.

template <class Page>
Page& OpenOutsideShop(const TemplateRef& page) {
    // Set before the page opens, because OnOpen may already report the showing and a purchase can
    // follow at any time after it.
    AnalyticsUtil::purchase_path() = "shop_outside";
    return UIManager::Open<Page>(page);
}

}  // namespace

void PurchaseOfferPage::OnCreate() {
    btnBuy->button->onClick.Add(*this, &PurchaseOfferPage::OnBuy);
    btnNo->onClick.Add(*this, &PurchaseOfferPage::OnNo);
}

void PurchaseOfferPage::ShowPrice() {
    btnBuy->ShowPriceOf(iapId);
}

void PurchaseOfferPage::OnBuy() {
    PlayClickSound();
    // The id is read at the moment of the tap, which matters for GiftPage, where SelectBox changes
    // it. Success may arrive later, so the callback goes through WhileAlive instead of being
    // passed bare.
    IAPManager::Instance().Purchase(iapId, WhileAlive(*this, [this](const std::string&) { OnBuySucc(); }));
}

void PurchaseOfferPage::OnNo() {
    PlayCloseSound();
    OnClose();
}

void NoAdsPage::Offer(bool isActiveClick) {
    OpenOutsideShop<NoAdsPage>(UIConfig::Instance().NoAdsPage).SetOpenActiveClick(isActiveClick);
}

void NoAdsPage::OnOpen() {
    UIBasePage::OnOpen();
    ShowPrice();
}

void NoAdsPage::SetOpenActiveClick(bool isActiveClick) const {
    AnalyticsUtil::OnIapPackPop(iapId, isActiveClick, kNoEnd);
}

void NoAdsPage::OnBuySucc() {
    IAPManager::ShowPurchaseNotice();
    OnClose();
}

void SpPackPage::Offer(bool isActiveClick) {
    OpenOutsideShop<SpPackPage>(UIConfig::Instance().SpPackPage).SetOpenActiveClick(isActiveClick);
}

void SpPackPage::OnOpen() {
    UIBasePage::OnOpen();
    RecordData& record = RecordManager::Data();
    // This pack can be bought once, so a page opened after that closes itself before it touches
    // the offer's time or texts.
    if (record.BuyCount(iapId) > 0) return OnClose();
    record.SynSpPackTime();
    ShowPrice();
    textDiamond->SetText(fmt::format("x{}", GameConfig::Instance().OnlyOnceDiamond));
    textTicket->SetText(fmt::format("x{}", GameConfig::Instance().OnlyOnceNormalKey));
}

void SpPackPage::SetOpenActiveClick(bool isActiveClick) const {
    // Unlike the other pages, which pass kNoEnd, this offer runs out, so the hours left go into
    // the report.
    AnalyticsUtil::OnIapPackPop(iapId, isActiveClick,
                                static_cast<float>(TotalHours(RecordManager::Data().GetSpPackCd())));
}

void TrainPackPage::Offer() {
    OpenOutsideShop<TrainPackPage>(UIConfig::Instance().TrainPackPage);
}

void TrainPackPage::OnOpen() {
    UIBasePage::OnOpen();
    RecordManager::Data().SynTrainPackTime();
    ShowPrice();
    // Takes no flag from the caller: this pack is always reported as shown unasked.
    AnalyticsUtil::OnIapPackPop(iapId, false, kNoEnd);
}

void TrainPackPage::OnBuySucc() {
    // The purchase must have filled GameManager's train list by now, since the reveal reads its
    // first train at once.
    ShopOpenBoxPage::RevealPack();
    OnClose();
}

void GiftPage::Offer(int giftBoxIndex, bool isActiveClick) {
    GiftPage& page = OpenOutsideShop<GiftPage>(UIConfig::Instance().GiftPage);
    page.SelectBox(giftBoxIndex);
    // An empty id means that SelectBox found nothing to offer and closed the page, so there is no
    // showing to report.
    if (!page.iapId.empty()) AnalyticsUtil::OnIapPackPop(page.iapId, isActiveClick, kNoEnd);
}

void GiftPage::SelectBox(int giftBoxIndex) {
    const StoreConfig& catalogue = StoreConfig::Instance();
    // kFirstNotBought leaves the choice to the catalogue, which answers with a negative index when
    // it has none to recommend.
    const int boxIndex = giftBoxIndex == kFirstNotBought ? catalogue.GetCommendGiftBoxIndex() : giftBoxIndex;
    if (boxIndex < 0) {
        iapId.clear();
        return OnClose();
    }
    iapId = catalogue.GiftBoxes.at(boxIndex).iapId;
    // Pack views and catalogue boxes share their indices: box 2 activates packs[2] and hides the
    // rest.
    for (int i = 0; i < std::ssize(packs); ++i) packs[i]->SetActive(i == boxIndex);
    ShowPrice();
}

}  // namespace Railway
