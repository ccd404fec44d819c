/*
 * Opens a page by the name of its template, so that a script need not play its way there. Open
 * first looks for the name in a table of openers, for pages that need a district, a train, an
 * amount or a mode, and otherwise passes the name straight to UIManager. Either way it then runs
 * frames before the script goes on.
 */
#include <map>

#include "data/config/UIConfig.h"
#include "data/tables/TableManager.h"
#include "framework/pages/UIManager.h"
#include "tools/playtest/Player.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "ui/common/DiamondCostPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/chests/Chests.h"
#include "ui/shop/chests/ShopFreeBoxAffirmPop.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

// The table gives the Id that belongs to the type, and the district is looked up by that Id.
void OpenDistrict(DistrictType type) {
    DistrictsManager::District(TableManager::TbDistricts().GetDataByType(type)->Id).OpenRefitPage();
}

void OpenFirstTrain() {
    UIManager::Open(UIConfig::Instance().TrainMainPage);
    DestinationTrainController& roster = DestinationTrainController::Instance();
    // Selects the first entry of the roster; at() throws if there is none, and the command then
    // fails.
    roster.CellViewSelected(roster.Data().at(0));
}

// Goes by way of the first train, so that one is selected when the page opens. The info page is
// closed last, once the wanted page is open.
void OpenFromFirstTrain(const TemplateRef& page) {
    OpenFirstTrain();
    UIManager::Open(page);
    UIManager::Close(UIConfig::Instance().TrainInfoPage);
}

void OpenFreeChestOffer() {
    using Page = ShopFreeBoxAffirmPop;
    // The mode is set on the page that Open returns, so the page has to be opened first.
    UIManager::Open<Page>(UIConfig::Instance().ShopFreeBoxAffirmPop).ChangeMode(Page::Mode::Video);
}

/// The pages that their usual opener fills. Any other is just opened.
const std::map<std::string, void (*)(), std::less<>> kOpeners = {
    {"CommonPop", [] { UIManager::CheckDiamondEnough(std::numeric_limits<int>::max()); }},
    {"DiamondCostPage", [] { UIManager::Open<DiamondCostPage>(UIConfig::Instance().DiamondCostPage).DiamondInit(10); }},
    {"DistrictBuildPage", [] { OpenDistrict(DistrictType::SmokingRoom); }},
    {"FacilityRefitPage", [] { OpenDistrict(DistrictType::TicketCenter); }},
    {"GiftPage", [] { GiftPage::Offer(GiftPage::kFirstNotBought, true); }},
    {"ShopFreeBoxAffirmPop", OpenFreeChestOffer},
    {"ShopOpenBoxPage", [] { ShopOpenBoxPage::Show().OpenBox(Chests::Count() - 1); }},
    {"ShopPage", [] { ShopPage::OpenAt(ShopPageId::Chest, "main"); }},
    {"TrainAppointPage", [] { OpenFromFirstTrain(UIConfig::Instance().TrainAppointPage); }},
    {"TrainElitePage", [] { OpenFromFirstTrain(UIConfig::Instance().TrainElitePage); }},
    {"TrainInfoPage", OpenFirstTrain},
};

Json Open(Player& player, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Names must match exactly; one that is not in the table goes to UIManager as it stands.
    if (const auto opener = kOpeners.find(name); opener != kOpeners.end())
        opener->second();
    else
        UIManager::Open({name});
    player.Wait(0.6);  // Until it takes input.
    // An empty answer leaves the player's lastAnswer as it was, so a later `expect` still sees the
    // answer before this command.
    return {};
}

}  // namespace

Subject Pages() {
    return {{
        {"open", "TEMPLATE", Open},
    }};
}

}  // namespace Playtest
