/*
 * Sells cash for diamonds, each box being worth the station's profit over a span of minutes at the
 * current rate. Fill puts CashOf on the labels, and AfterDiamondUse works it out again to credit,
 * save and report it.
 */
#include "ui/shop/sections/ShopPageCashs.h"

#include "data/record/RecordManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "theme/PageKit.h"
#include "trains/TrainsManager.h"
#include "ui/shop/ShopPage.h"

namespace Railway {
namespace {

int CashOf(int index) {
    constexpr float kGameHoursPerMinute = 2;
    const auto minutes = static_cast<float>(StoreConfig::Instance().CashBoxes[index].minute);
    // At a profit of 1000 per hour, a box of 30 minutes gives 1000 * 30 * 2 = 60000. The clamp
    // below keeps the result between zero and the currency cap.
    const float amount = TrainsManager::Instance().GetTotalProfitPerHour() * minutes * kGameHoursPerMinute;
    return std::clamp(ToInt(amount), 0, RecordData::kCurrencyCap);
}

}  // namespace

void ShopPageCashs::OnCreate() {
    ShopGoodsPage::OnCreate();
    UpdateOn<int>("OnDiamondUpdate");
}

void ShopPageCashs::Fill() {
    ShopGoodsPage::Fill();
    for (int i = 0; i < std::ssize(coinTexts); ++i) coinTexts[i]->SetText(UIManager::GetGoldStr(CashOf(i)));
}

void ShopPageCashs::AfterDiamondUse(int index) {
    // Worked out once, before the cash is added, so that the sum credited and the sum reported are
    // the same.
    const int amount = CashOf(index);
    RecordManager::Data().AddCash(amount);
    RecordManager::Save();
    shopPage->OnGetCash();
    AnalyticsUtil::VynResourceUse(fmt::format("consume_gem_timerush_{}", index + 1), {.gem = btnBuyList[index]->cost});
    AnalyticsUtil::VynResourceGet(fmt::format("obtain_cash_timerush_{}", index + 1), {.cash = amount});
}

}  // namespace Railway
