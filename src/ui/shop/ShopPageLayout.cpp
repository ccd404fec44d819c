/*
 * Builds the shop screen: a header with counters, the scroll of sections, a footer of jump buttons
 * and a layer of effects. ShopPage works on the lists filled here, so the order of the sections
 * and buttons is part of its logic. Gains fly from the fountains in the effects layer to the
 * sparkles, which sit on the header's counters and, for tickets, in the free ads section.
 */
#include "engine/ui/ScrollView.h"
#include "ui/common/FlyItemManager.h"
#include "ui/common/PriceButton.h"
#include "ui/shop/CounterViews.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/chests/ShopPageChests.h"
#include "ui/shop/sections/ShopPageCashs.h"
#include "ui/shop/sections/ShopPageSps.h"
#include "ui/shop/sections/ShopPageTrains.h"
#include "ui/shop/sections/StoreSections.h"

namespace Railway {
using namespace Theme;
using Talvine::UI::TalvineNumberRoller;

namespace {

constexpr Color kGround = Color::Hex(0x1B2B4A);
constexpr Color kBar = Color::Hex(0x12203A);

View Confetti() {
    // The burst of 90 and about 48 more from the rate (160 for 0.3 s) fit under the limit of 140,
    // so none is held back.
    return Effect({.sprite = "fx_confetti",
                   .colors = {kGo, kBuy, kDiamond, kWarn, kHeader, kWhite},
                   .duration = 0.3f,
                   .burst = 90,
                   .rate = 160,
                   .maxParticles = 140,
                   .spread = 70,
                   .lifetime = {1.4f, 2.2f},
                   .speed = {700, 2400},
                   .size = {36, 66},
                   .angle = {0, 360},
                   .spin = {-500, 500},
                   .gravity = {0, -1500, 0},
                   .drag = 1.6f});
}

}  // namespace

View ShopPage::BuildLayout() {
    using enum ShopPageId;
    using Format = TalvineNumberRoller::Format;
    View header = Row(
        Title("Shop_Title").Arrange(Align::Start).GrowX(),
        LandingCounter("propertyMoney", Roller(Format::Gold).Bind(cashText, "cashText"), Sparkle().Bind(endCash))
            .Width(336),
        LandingCounter("gemIcon", Roller(Format::Diamond).Bind(diamondText, "diamondText"), Sparkle().Bind(endDiamond))
            .Width(258),
        CloseButton().Bind(closeBtn, "closeBtn"));

    View farewell = Row(Icon("mascot", 252).Bobbing(), Text("Shop_Farewell", kHeading.Colored(kInset)));
    // The sections must stand in the order of ShopPageId, because ResizeContent adds up their
    // positions by id. The blank comes last and isn't in contentList: its height is set from the
    // room left under the last section.
    View sections = Column(Widget<ShopPageChests>().Bind(contentList), Widget<ShopPageTrains>().Bind(contentList),
                           Widget<ShopPageSeasonPass>().Bind(contentList), Widget<ShopPageGems>().Bind(contentList),
                           Widget<ShopPagePacks>().Bind(contentList), Widget<ShopPageSps>().Bind(contentList),
                           Widget<ShopPageOfflines>().Bind(contentList), Widget<ShopPageVIP>().Bind(contentList),
                           Widget<ShopPageFreeAds>(Sparkle().Bind(endTicket)).Bind(contentList),
                           Widget<ShopPageCashs>().Bind(contentList), View("Blank").Add(farewell.Cover()).Bind(blank));

    // Kept in the same order as the sections, since MarkJumpButtonInView counts how many have been
    // passed. Trains, the season pass and the tickets have no button of their own.
    View jumps = Row(
        BuildJumpButton(Chest, "icon_chest", "jumpChest"), BuildJumpButton(Diamond, "gemIcon", "jumpDiamond"),
        BuildJumpButton(Pack, "icon_gift", "jumpPack"), BuildJumpButton(SpBuilding, "icon_special", "jumpSpBuilding"),
        BuildJumpButton(Offline, "manager_1", "jumpOffline"), BuildJumpButton(VIP, "icon_no_ads", "jumpVIP"),
        BuildJumpButton(Cash, "propertyMoney", "jumpCash"));
    // Its ground reaches the sides of any screen.
    View footer = Column(View("Ground").With<Image>().Tint(kBar).Cover({-kPageSize.x, 0, -kPageSize.x, 0}),
                         PriceButton::SimulationNote(kBuy), std::move(jumps));

    // ShopPage reads this gap and padding back from the layout group, so changing them here needs
    // no change there.
    View body = Column(Scroller(kVertical, sections.Gap(36).Pad(24)).Bind(scrollRect, "scrollRect"),
                       footer.Gap(kStep).Pad({24, 18, 24, kStep}), BuildEffects());
    // The closure reads the landing handles, so it depends on the views above having been bound by
    // then. All three landings go into the one FlyItemTarget of the page.
    return FullScreen(header.Gap(24), body.Gap(0), kGround).Then([this](SceneObject& page) {
        IsPopUp = true;
        for (const auto& landing : {endCash, endDiamond, endTicket})
            page.GetOrAdd<FlyItemTarget>().Targets.emplace_back(AnchoredRect::Of(landing->Object()));
    });
}

View ShopPage::BuildJumpButton(ShopPageId pageId, const char* icon, const char* name) {
    return Stack(View("Mark").On("round_24", kHeader).Cover().Bind(jumpMarks), Icon(icon, 96))
        .On("round_24", kWhite.WithAlpha(0.08f))
        .Height(126)
        .EvenWidth()
        .Tappable()
        .Bind(jumpBtns, name)
        .Then([this, pageId](SceneObject&) { jumpPageIds.push_back(pageId); });
}

// Covers the page and comes after the scroll and the footer, so the effects are drawn over both.
// The confetti has no landing: it plays alone when a gift pack is bought.
View ShopPage::BuildEffects() {
    return View("Effects")
        .Cover()
        .Add(Confetti().Bind(psGift, "psGift"))
        .Add(Fountain("gemIcon").Bind(psDiamond, "psDiamond"))
        .Add(Fountain("propertyMoney").Bind(psCash, "psCash"))
        .Add(Fountain("icon_ticket").Bind(psTicket, "psTicket"));
}

}  // namespace Railway
