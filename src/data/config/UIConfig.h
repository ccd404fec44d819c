#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "data/Fields.h"
#include "data/tables/Enums.h"
#include "engine/scene/Template.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Engine {
struct Sprite;
}

/// A page's template is named after its field, unless UIConfig.json names another.
#define PAGE(name)     \
    TemplateRef name { \
#name          \
    }

namespace Railway {

/// The pages, and the pictures and labels that tables refer to by name: UIConfig.json over these defaults.
struct UIConfig : ScriptableObjectSingleton<UIConfig> {
    /// Null for an empty name, and with a warning for one that no atlas holds.
    const Sprite* GetSpriteByName(std::string_view spriteName) const;
    /// The first atlas that holds the sprite, or -1.
    int GetSpriteAtlasIndex(std::string_view spriteName) const;

    PAGE(MainPage);
    PAGE(MainInfoBarPage);
    PAGE(CommonPop);
    PAGE(LoadingPage);
    PAGE(FacilityRefitPage);
    PAGE(DistrictBuildPage);
    PAGE(TrainMainPage);
    PAGE(TrainInfoPage);
    PAGE(TrainTimeTablePage);
    PAGE(TrainAppointPage);
    PAGE(TrainLinePage);
    PAGE(TrainSetDestinationPage);
    PAGE(TrainElitePage);
    PAGE(StatisticsPage);
    PAGE(SettingsPage);
    PAGE(LanguagePage);
    PAGE(OffLineEarningPage);
    PAGE(NoAdsPage);
    PAGE(ShopPage);
    PAGE(ShopFreeBoxAffirmPop);
    PAGE(ShopOpenBoxPage);
    PAGE(DiamondBuyPop);
    PAGE(EXPassengerPage);
    PAGE(LoanPage);
    PAGE(ProfitPage);
    PAGE(QuickPage);
    PAGE(GiftPage);
    PAGE(TrainPackPage);
    PAGE(SpPackPage);
    PAGE(TaskPage);
    PAGE(TaskPopDialog);
    PAGE(DiamondCostPage);
    PAGE(RatePage);
    PAGE(AttPop);
    PAGE(SeasonPassPage);
    PAGE(SeasonPassBuyPop);

    /// The atlases that the baker made, by name, and the sprites that each holds.
    std::vector<std::string> spriteAtlas;
    std::vector<std::vector<std::string>> spriteMap;

    /// The term and the sprite name of each kind of stat.
    tsl::ordered_map<FacilityDataType, std::string> FacilityDataNames;
    tsl::ordered_map<FacilityDataType, std::string> FacilityDataSprites;

    Color KeyColorSilvery{1, 1, 1, 1};
    Color KeyColorPurple{0.85f, 0.11f, 0.92f, 1};
    Color KeyColorGold{0.92f, 0.78f, 0.11f, 1};

    FIELDS(MainPage, MainInfoBarPage, CommonPop, LoadingPage, FacilityRefitPage, DistrictBuildPage, TrainMainPage,
           TrainInfoPage, TrainTimeTablePage, TrainAppointPage, TrainLinePage, TrainSetDestinationPage, TrainElitePage,
           StatisticsPage, SettingsPage, LanguagePage, OffLineEarningPage, NoAdsPage, ShopPage, ShopFreeBoxAffirmPop,
           ShopOpenBoxPage, DiamondBuyPop, EXPassengerPage, LoanPage, ProfitPage, QuickPage, GiftPage, TrainPackPage,
           SpPackPage, TaskPage, TaskPopDialog, DiamondCostPage, RatePage, AttPop, SeasonPassPage, SeasonPassBuyPop,
           FacilityDataNames, FacilityDataSprites, KeyColorSilvery, KeyColorPurple, KeyColorGold);
};

void from_json(const Json& json, UIConfig& config);

}  // namespace Railway

#undef PAGE
