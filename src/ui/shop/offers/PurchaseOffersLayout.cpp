/*
 * Builds the views of the offer pop-ups from shared pieces. Each page's BuildLayout puts together
 * its own goods and hands them to BuildOffer, which adds the title, the price button with its
 * note, and the close button, so `btnBuy` and `btnNo` are bound the same way whichever product is
 * offered. Amounts that this code doesn't know are left as empty labels bound to handles, while
 * the gift packs read theirs from the store catalogue.
 */
#include "ui/common/PriceButton.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "ui/shop/sections/GoodsViews.h"

namespace Railway {
using namespace Theme;
namespace {

/// One of the things in a pack, for a `Goods` row.
View Good(std::string_view picture, View caption) {
    return Card(Icon(picture, 156).AlignX(Align::Center), caption.GrowY()).Gap(6).Pad({12, 24, 12, 12}).EvenWidth();
}

View Goods(std::vector<View> goods) {
    return Row(std::move(goods)).Gap(18).Arrange(Align::Center, Align::Stretch).NoGrow();
}

// The diamonds come first, then a card for each special building and each offline man. The lookups
// are dereferenced at once, so each id in the box must exist in the catalogue.
View GiftPack(const StoreConfig::GiftBox& box, int index) {
    const StoreConfig& catalogue = StoreConfig::Instance();
    std::vector<View> goods{Good("shop_diamonds_2", Value(kHeading.Colored(kDiamond), fmt::format("x{}", box.amount)))};
    const auto add = [&goods](const auto& item) { goods.push_back(Good(PictureOf(item), BonusOf(item))); };
    for (const std::string& id : box.spBuildings) add(*catalogue.GetSpBuildingData(id));
    for (const std::string& id : box.offlineMen) add(*catalogue.GetOfflineManData(id));

    // The modulo starts the colours again when there are more boxes than colours. The picture
    // names count from 1, so the box at index 0 shows "pack_1".
    const Color color = kQualityColors[index % std::size(kQualityColors)];
    return Column(Column(OfferArt(fmt::format("pack_{}", index + 1), color),
                         Ribbon(Text("Shop_" + box.iapId, kHeading.Outlined()), color))
                      .Gap(-36),
                  Goods(std::move(goods)))
        .Gap(kStep);
}

}  // namespace

View PurchaseOfferPage::BuildOffer(std::string titleTerm, View goods) {
    View buy = Widget<PriceButton>().MinWidth(540).AlignX(Align::Center).Bind(btnBuy, "btnBuy");
    return Dialog(
        Title(std::move(titleTerm)),
        Column(std::move(goods), Column(std::move(buy), PriceButton::SimulationNote(kMutedInk)).Gap(18)).Gap(36),
        CloseButton().Bind(btnNo, "btnNo"));
}

View NoAdsPage::BuildLayout() {
    return BuildOffer("Shop_NoAds", Column(OfferArt("art_no_ads", kWarn), Text("Shop_NoAds_Name", kHeading),
                                           Inset(Perk("icon_check", Text("Offer_NoAds_Rewards")),
                                                 Perk("icon_check", Text("Offer_NoAds_Forever")))));
}

View SpPackPage::BuildLayout() {
    return BuildOffer(
        "Offer_Once_Title",
        Column(OfferArt("pack_once", kBuy), Paragraph("Offer_Once_Desc"),
               Goods({Good("shop_diamonds_2", Value(kHeading.Colored(kDiamond)).Bind(textDiamond, "textDiamond")),
                      Good("key1", Value(kHeading).Bind(textTicket, "textTicket"))})));
}

View TrainPackPage::BuildLayout() {
    // The quality name serves twice: "Blue" gives the caption key "Quality_Blue" and the
    // background "quality_bg_Blue", so both must exist for a new quality.
    const auto train = [](const std::string& quality) {
        return Column(Icon("icon_trains", 144).AlignX(Align::Center), Text("Quality_" + quality, kNumber.Outlined()))
            .On(("quality_bg_" + quality).c_str())
            .Gap(0)
            .Pad({12, 24, 12, 18})
            .EvenWidth();
    };
    return BuildOffer("Offer_Trains_Title", Column(OfferArt("pack_trains", kDiamond), Paragraph("Offer_Trains_Desc"),
                                                   Goods({train("Blue"), train("Purple"), train("Blue")})));
}

View GiftPage::BuildLayout() {
    const auto& boxes = StoreConfig::Instance().GiftBoxes;
    // All packs are built at once, in the catalogue's order, and start hidden. Until one of them
    // is made active, the page shows only the description above the price button.
    const auto pack = [&](int i) { return GiftPack(boxes[i], i).Hidden().Bind(packs, boxes[i].iapId.c_str()); };
    return BuildOffer("Shop_Packs",
                      Column(Repeat(static_cast<int>(boxes.size()), pack), Paragraph("Shop_Packs_Desc", kSmall)));
}

}  // namespace Railway
