/*
 * Lays out the chest section as a grid with one tile per chest index. All chests get a diamond and
 * a key button, while the normal one adds a free and a video button, the count of free chests and
 * the countdown. The buttons of a tile share one place, and ShopPageChests::Fill decides which is
 * active.
 */
#include "ui/shop/ShopViews.h"
#include "ui/shop/chests/ShopPageChests.h"

namespace Railway {
using namespace Theme;

namespace {

struct ChestLook {
    const char* name;
    const char* picture;
    Color color;
};

// Ordered by chest index. BuildChest reads it with at(), so a chest without an entry here throws.
// The epic chest takes quality colour 3, leaving out 2.
constexpr std::array kLooks{ChestLook{"Normal", "chest_common", kQualityColors[0]},
                            ChestLook{"Rare", "chest_rare", kQualityColors[1]},
                            ChestLook{"Epic", "chest_epic", kQualityColors[3]}};

}  // namespace

View ShopPageChests::BuildLayout() {
    return ShopSection("Chests_Title", kHeader, ShopCaption("Chests_Caption"),
                       Grid(3, Repeat(Chests::Count(), [this](int index) { return BuildChest(index); })));
}

View ShopPageChests::BuildChest(int index) {
    const ChestLook& look = kLooks.at(index);
    View art = ShopArt(Icon(look.picture, 246).Bobbing(), look.color, 300);
    // These labels and buttons are bound into vectors, one entry per call. Chests must therefore
    // be built in ascending order for Fill to find chest i at position i.
    View keys = Amount(Chests::KeySprite(index), Value(CaptionStyle(Green, 40)).Bind(keyTexts, "key_text"), 66);
    View cost = Amount("gemIcon", Value(CaptionStyle(Purple, 40)).Bind(costTexts, "text"));
    View buttons = Stack(SmallButton(Purple, std::move(cost)).Bind(btnDiamondList, "GemButton"),
                         SmallButton(Green, std::move(keys)).Shining().Hidden().Bind(btnKeyList, "KeyButton"));

    // The handles used in here are single ones, not lists, so this block may run for one chest
    // only.
    if (index == Chests::kNormal) {
        const TextStyle light = kTiny.Colored(kWhite);
        art.Add(Pill(kShade, Icon("icon_gift", 42), Value(light).Bind(residueText, "residue_text"))
                    .Gap(6)
                    .Pin(kTopLeft, {9, -9}))
            .Add(Pill(kShade, Icon("icon_clock", 42), Value(light).Bind(textCD, "timerDesc"))
                     .Gap(6)
                     .Pin(kBottom, {0, 9})
                     .Hidden()
                     .Bind(paneCD, "paneCD"));
        // The added buttons start hidden like the key button, so that none covers the diamond
        // button before the first Fill.
        buttons.Add(SmallTextButton(Green, "Chests_Free").Shining().Add(Badge()).Hidden().Bind(btnFree, "FreeButton"))
            .Add(SmallButton(Green, Icon("freeAds_big"), Text("Chests_Open", CaptionStyle(Green, 36)))
                     .Hidden()
                     .Bind(btnVideo, "VideoButton"));
    }
    // The name also forms the text keys: "Rare" gives "Chests_Rare" for the title and
    // "Chests_Rare_Holds" for the description.
    return ShopTile(ShopTileName(fmt::format("Chests_{}", look.name)), std::move(art),
                    Paragraph(fmt::format("Chests_{}_Holds", look.name), kTiny).MinHeight(84),
                    buttons.Named("buttonRoot").Arrange(Align::Stretch))
        .Named(look.name);
}

}  // namespace Railway
