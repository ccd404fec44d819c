#pragma once

#include <string>
#include <vector>

#include "data/Fields.h"
#include "data/tables/Enums.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Railway {

/// From this length of build on, one video saves so much. Both in seconds.
struct AccBuildAdInfo {
    int minCostTime = 0;
    int reduceTime = 0;

    FIELDS(minCostTime, reduceTime);
};

/// The tuning values that the rules read: GameConfig.json over these defaults.
struct GameConfig : ScriptableObjectSingleton<GameConfig> {
    /// The seconds that one video takes off a build of `costTime` seconds.
    int GetAccBuildAdTime(int costTime) const;

    int InitCashCount = 5000;
    int InitDiamondCount = 40;

    // A train's visit, in game minutes from the start of its hour.
    int TrainGetInTime = 0;
    int StopGetInPlatformTime = 7;  ///< No seats are handed out after this.
    int TrainHaltTime = 18;
    int PassengerBoardingTime = 48;
    int TrainLeaveTime = 60;
    float OnBoardingSpeed = 3.5f;

    FacilityType StationHall{};
    int StationHallMaxPassenger = 80;

    // Chests and the daily train offer. Prices are diamonds, and the lists go by the offer's slots.
    int PerkModifyCost = 10;
    int FreeBoxCount = 6;
    int RefreshOpenBoxCd = 180;  ///< Minutes between refills of the free chests.
    int FreeBoxCd = 120;         ///< Minutes between two free chests.
    int TrainPackCount = 3;      ///< How often the train pack can be bought.
    int TrainPackCd = 6;         ///< Hours between two offers of it.
    std::vector<int> TrainCost{100, 300, 1000};
    std::vector<int> TrainDiscountCost{40, 100, 300};
    std::vector<float> TrainDiscount{60, 65, 70};  ///< Percent, as shown.
    int DiscountRefreshTotalCount = 2;             ///< Refreshes from one discount to the next; at least 1.
    int TrainsRefreshCd = 6;                       ///< Hours between automatic refreshes; at least 1.
    int TrainsRefreshTotalCount = 5;               ///< Refreshes by hand in a day.
    std::vector<std::vector<int>> TrainsWeight;    ///< The weights of the blue, purple and orange qualities.
    // The chance that a chest's train is of that quality or a better one.
    float Box1BlueQualityPercent = 0.15f;
    float Box2BlueQualityPercent = 0.5f;
    float Box2PurpleQualityPercent = 0.1f;
    float Box3BlueQualityPercent = 1;
    float Box3PurpleQualityPercent = 0.42f;
    float Box3OrangeQualityPercent = 0.1f;

    // A focused facility pulses between two alphas, once in so many seconds. Materials are named for `Material::Find`.
    std::string FacilityNormalMaterial;
    std::string FacilityHighlightMaterial;
    Color FacilityHighlightBlue = kClear;
    Vector2 FacilityAlphaRangeBlue{0.39f, 0.75f};
    float FacilityAlphaDurationBlue = 1;
    Color FacilityHighlightWhite = kClear;
    Vector2 FacilityAlphaRangeWhite{0.39f, 0.75f};
    float FacilityAlphaDurationWhite = 1;

    // Boosts and side offers. Times are seconds.
    float BoostProfitTipShowTime = 5;
    float BoostProfitTipTotalTime = 8;
    float QuickAccessDuration = 60;
    float QuickAccessPercent = 0.1f;  ///< What is left of a wait during the quick pass.
    float cdLoan = 60;
    float ADExCashK1 = 9;       ///< The loan's coefficient.
    float ADExCashK2 = -0.32f;  ///< The loan's exponent.
    float cdQucik = 120;
    float cdPassenger = 100;
    int AccBuildAdCd = 60;
    int AccBuildAdTotalConut = 3;                 ///< Speed-up videos for one build.
    std::vector<AccBuildAdInfo> AccBuildAdInfos;  ///< Shortest builds first.

    // The one-time pack.
    int OnlyOnceDiamond = 300;
    int OnlyOnceNormalKey = 5;

    int rankForNoAds = 20;  ///< The rating from which the no-ads button shows.
    Color KeyColorSilvery{1, 1, 1, 1};
    Color KeyColorPurple{0.85f, 0.11f, 0.92f, 1};
    Color KeyColorGold{0.92f, 0.78f, 0.11f, 1};
    bool UseNewSeatModel = true;
    Vector3 KN{1.061f, 7.584f, 0.133f};  ///< The coefficients of the hourly seat budget.
    std::vector<std::string> TipsIdts;   ///< The terms of the loading tips.
    Color textEnableColor{1, 1, 1, 1};
    Color textDisableColor{0.87f, 0.87f, 0.87f, 1};
    Color textShopEnableColor{0.494f, 0.1647f, 0.0235f, 1};
    Color textShopDisableColor{0.47843f, 0.5137f, 0.494f, 1};

    float SeasonPassDuration = 4;  ///< Days.
    int ShowSeasonRank = 88;
    int EnableSeasonRank = 110;
    int EachStarExp = 1;
    int PassValueDiamond = 1;
    float AdTaskCDHour = 6;
    float GameTimeScale = 0.5f;  ///< Seconds a game minute.
    int customerHour = 12;
    int OffLineSetTime = 0;  ///< The minutes away from which the offline earnings are offered.

    FIELDS(InitCashCount, InitDiamondCount, TrainGetInTime, StopGetInPlatformTime, TrainHaltTime, PassengerBoardingTime,
           TrainLeaveTime, OnBoardingSpeed, StationHall, StationHallMaxPassenger, PerkModifyCost, FreeBoxCount,
           RefreshOpenBoxCd, FreeBoxCd, TrainPackCount, TrainPackCd, TrainCost, TrainDiscountCost, TrainDiscount,
           DiscountRefreshTotalCount, TrainsRefreshCd, TrainsRefreshTotalCount, TrainsWeight, Box1BlueQualityPercent,
           Box2BlueQualityPercent, Box2PurpleQualityPercent, Box3BlueQualityPercent, Box3PurpleQualityPercent,
           Box3OrangeQualityPercent, FacilityNormalMaterial, FacilityHighlightMaterial, FacilityHighlightBlue,
           FacilityAlphaRangeBlue, FacilityAlphaDurationBlue, FacilityHighlightWhite, FacilityAlphaRangeWhite,
           FacilityAlphaDurationWhite, BoostProfitTipShowTime, BoostProfitTipTotalTime, QuickAccessDuration,
           QuickAccessPercent, cdLoan, ADExCashK1, ADExCashK2, cdQucik, cdPassenger, AccBuildAdCd, AccBuildAdTotalConut,
           AccBuildAdInfos, OnlyOnceDiamond, OnlyOnceNormalKey, rankForNoAds, KeyColorSilvery, KeyColorPurple,
           KeyColorGold, UseNewSeatModel, KN, TipsIdts, textEnableColor, textDisableColor, textShopEnableColor,
           textShopDisableColor, SeasonPassDuration, ShowSeasonRank, EnableSeasonRank, EachStarExp, PassValueDiamond,
           AdTaskCDHour, GameTimeScale, customerHour, OffLineSetTime);
};

void from_json(const Json& json, GameConfig& config);

}  // namespace Railway
