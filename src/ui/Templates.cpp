/*
 * Registers the builders of the game's screens, and of the smaller parts that are copied at run
 * time, in one pass. The pop-up backdrop is registered directly, with a lambda that builds its
 * view into the object it is given. The other entries go through RegisterWidget, which needs only
 * the widget's type, or through functions that register a group of their own.
 */
#include "ui/Templates.h"

#include "framework/pages/UIManager.h"
#include "theme/Pages.h"
#include "ui/common/AttPop.h"
#include "ui/common/CommonPop.h"
#include "ui/common/DiamondCostPage.h"
#include "ui/common/FrameworkLayouts.h"
#include "ui/common/LoadingPage.h"
#include "ui/common/SeasonPassBuyPop.h"
#include "ui/main/ClockInfoBar.h"
#include "ui/main/MainInfoBarPage.h"
#include "ui/main/MainPage.h"
#include "ui/main/district/DistrictBuildPage.h"
#include "ui/main/district/FacilityPreviewScrollerController.h"
#include "ui/main/district/FacilityRefitPage.h"
#include "ui/main/offers/OffLineEarningPage.h"
#include "ui/main/offers/PassingOffers.h"
#include "ui/main/offers/ProfitPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/SpectialBuildingShop.h"
#include "ui/shop/chests/ShopFreeBoxAffirmPop.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"
#include "ui/shop/offers/DiamondBuyPop.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "ui/shop/season/SeasonPassPage.h"
#include "ui/shop/season/SeasonPassScrollerController.h"
#include "ui/shop/settings/LanguagePage.h"
#include "ui/shop/settings/RatePage.h"
#include "ui/shop/settings/SettingsPage.h"
#include "ui/shop/settings/StatisticsPage.h"
#include "ui/shop/tasks/TaskPage.h"
#include "ui/shop/tasks/TaskPopDialog.h"

namespace Railway {
using namespace Theme;

// Call it before the first of these pages or parts is asked for. A new page or copied part under
// `ui/` needs an entry here, in the group of the screen it belongs to.
void RegisterScreenTemplates() {
    // Common.
    Template::Register(UIManager::kPopUpBgTemplate, [](SceneObject& object) { PopUpBackdrop().BuildInto(object); });
    RegisterWidget<CommonPop>();
    // Hands over to a function that registers a group of its own, so its templates are not listed
    // here.
    RegisterFrameworkTemplates();
    RegisterWidget<AttPop>();
    RegisterWidget<DiamondCostPage>();
    RegisterWidget<LoadingPage>();
    RegisterWidget<SeasonPassBuyPop>();

    // The main screen.
    RegisterWidget<MainPage>();
    RegisterWidget<MainInfoBarPage>();
    // The two kinds of clock bar are separate types, so each needs its own entry.
    RegisterWidget<ClockInfoBar_Subsidy>();
    RegisterWidget<ClockInfoBar_TrainProfit>();

    // Districts.
    RegisterWidget<DistrictBuildPage>();
    RegisterWidget<FacilityRefitPage>();
    // A cell and not a page. It is registered under the name that its class keeps in kTemplate, so
    // both sides use one constant.
    RegisterWidget<FacilityPreviewCellView>(FacilityPreviewCellView::kTemplate);

    // Rewarded offers.
    RegisterWidget<EXPassengerPage>();
    RegisterWidget<LoanPage>();
    RegisterWidget<QuickPage>();
    RegisterWidget<ProfitPage>();
    RegisterWidget<OffLineEarningPage>();

    // The shop.
    SpectialBuildingShop::RegisterBuildings();
    RegisterWidget<ShopPage>();
    RegisterWidget<ShopFreeBoxAffirmPop>();
    RegisterWidget<ShopOpenBoxPage>();

    // Purchase offers.
    RegisterWidget<NoAdsPage>();
    RegisterWidget<SpPackPage>();
    RegisterWidget<TrainPackPage>();
    RegisterWidget<GiftPage>();
    RegisterWidget<DiamondBuyPop>();

    // Tasks and the season pass.
    RegisterWidget<TaskPage>();
    RegisterWidget<TaskPopDialog>();
    RegisterWidget<SeasonPassPage>();
    // Also a part and not a page, but registered by its type alone.
    RegisterWidget<SeasonPassRewardCellItem>();

    // Settings.
    RegisterWidget<SettingsPage>();
    RegisterWidget<LanguagePage>();
    RegisterWidget<RatePage>();
    RegisterWidget<StatisticsPage>();
}

}  // namespace Railway
