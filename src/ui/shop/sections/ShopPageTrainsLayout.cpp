/*
 * Builds the shop window: a grid of train tiles above a footer with the discount caption and the
 * reroll buttons. Only the frame and its handles are made here; trains, names, prices and badges
 * come later from ShopPageTrains::Fill.
 */
#include "data/record/RecordData.h"
#include "trains/pages/TrainCard.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/ShopViews.h"
#include "ui/shop/sections/GoodsViews.h"
#include "ui/shop/sections/ShopPageTrains.h"

namespace Railway {
using namespace Theme;

View ShopPageTrains::BuildLayout() {
    // Sized before any slot is built, because BuildSlot binds into the elements by reference and
    // growing the vector afterwards would move them.
    items.resize(RecordData::kDailyTrainCount);
    View slots = Grid(3, Repeat(RecordData::kDailyTrainCount, [this](int i) { return BuildSlot(items[i]); }));
    View footer =
        Row(ShopCaption("Shop_Trains_Discount").Arrange(Align::Start).EvenWidth().Bind(textRefresh, "textRefresh"),
            Widget<RewardButtons>(VideoSceneId::refreshTrains, "Shop_Trains_Reroll", RewardButtons::Size::Small)
                .Size(384, 120)
                .Bind(reroll, "reroll"));
    return ShopSection("Shop_Trains", kQualityColors[1], Countdown("Shop_Trains_Next", textCD),
                       Column(slots.Gap(18), std::move(footer)).Gap(18));
}

View ShopPageTrains::BuildSlot(Slot& slot) {
    View discount = DiscountBadge(Value(kNumber.Outlined()).Bind(slot.textDiscount)).Hidden().Bind(slot.iconDiscount);
    // The price of 0 only selects a diamond button; FillSlot sets the real cost before the button
    // is shown with it.
    return ShopTile({}, Widget<TrainPicture>().Bind(slot.picture, "bg").Height(240).Shining().Add(std::move(discount)),
                    ShopTileName().Bind(slot.trainName, "trainName"), Widget<BuyButton>(0).Bind(btnBuyList));
}

}  // namespace Railway
