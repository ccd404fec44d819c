#pragma once

#include <string>
#include <vector>

#include "data/Fields.h"
#include "engine/scene/Template.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Railway {

/// Where a special building stands once it is owned.
struct SpecialFacilityItem {
    int Id = 0;
    TemplateRef Prefab;
    Vector3 Position;
    Vector3 Rotation;

    FIELDS(Id, Prefab, Position, Rotation);
};

}  // namespace Railway

/// What the shop sells, in the order in which it is shown, from StoreConfig.json. An `iapId` is a product of AppConfig;
/// every other price is diamonds.
struct StoreConfig : Orvane::ScriptableObjectSingleton<StoreConfig> {
    enum class TrainBoxType { Normal, Rare, Epic };
    enum class KeyType { Normal, Rare, Epic };

    struct SpBuildingData {
        std::string id;
        float profitAdd = 0;
        int buildingData = 0;   ///< Its `SpecialFacilityItem`.
        int returnDiamond = 0;  ///< Granted in its place when it is owned already.
        FIELDS(id, profitAdd, buildingData, returnDiamond);
    };
    struct OfflineManData {
        std::string id;
        int timeAdd = 0;  ///< Hours of offline earnings.
        int returnDiamond = 0;
        FIELDS(id, timeAdd, returnDiamond);
    };
    struct TrainBox {
        TrainBoxType trainBoxType{};
        int cost = 0;
        KeyType keyType{};
        FIELDS(trainBoxType, cost, keyType);
    };
    /// So many diamonds or ad tickets.
    struct AmountBox {
        std::string iapId;
        int amount = 0;
        int index = 0;
        FIELDS(iapId, amount, index);
    };
    using DiamondBox = AmountBox;
    using TicketBox = AmountBox;
    struct GiftBox {
        std::string iapId;
        int amount = 0;  ///< Diamonds granted.
        std::vector<std::string> spBuildings;
        std::vector<std::string> offlineMen;
        int index = 0;
        FIELDS(iapId, amount, spBuildings, offlineMen, index);
    };
    struct SpBox {
        bool isIap = false;
        std::string iapId;
        int amount = 0;  ///< The price, when it is no store product.
        std::string spBuilding;
        int index = 0;
        FIELDS(isIap, iapId, amount, spBuilding, index);
    };
    struct OfflineBox {
        std::string iapId;
        std::string offlineMan;
        int index = 0;
        FIELDS(iapId, offlineMan, index);
    };
    struct CashBox {
        int cost = 0;
        int minute = 0;      ///< It grants the income of so many minutes of play.
        float discount = 0;  ///< Percent, as shown.
        FIELDS(cost, minute, discount);
    };

    // Each gives the first match, or null.
    const SpBuildingData* GetSpBuildingData(std::string_view id) const;
    const SpBuildingData* GetSpBuildingData(int buildingID) const;
    const OfflineManData* GetOfflineManData(std::string_view id) const;
    const Railway::SpecialFacilityItem* GetSpecialFacilityItemById(int id) const;
    const TrainBox* GetTrainBox(TrainBoxType trainBoxType) const;
    const DiamondBox* GetDiamondBoxByIapId(std::string_view iapId) const;
    const GiftBox* GetGiftBoxByIapId(std::string_view iapId) const;
    const SpBox* GetSpBoxByIapId(std::string_view iapId) const;
    const OfflineBox* GetOfflineBoxByIapId(std::string_view iapId) const;
    const TicketBox* GetTicketBoxByIapId(std::string_view iapId) const;
    /// 0 when there is no such pack.
    int GetDiamondByIapId(std::string_view iapId) const;

    /// The position of the first gift pack that the player has not bought, or -1.
    int GetCommendGiftBoxIndex() const;

    std::vector<SpBuildingData> SpBuildingDatas{3};
    std::vector<OfflineManData> OfflineManDatas{4};
    std::vector<TrainBox> TrainBoxes{3};
    std::vector<DiamondBox> DiamondBoxes{6};
    std::vector<GiftBox> GiftBoxes{4};
    std::vector<SpBox> SpBoxes{3};
    std::vector<OfflineBox> OfflineBoxes{4};
    std::vector<TicketBox> TicketBoxes{3};
    std::vector<CashBox> CashBoxes{3};
    std::vector<Railway::SpecialFacilityItem> SpecialFacilityItems;

    FIELDS(SpBuildingDatas, OfflineManDatas, TrainBoxes, DiamondBoxes, GiftBoxes, SpBoxes, OfflineBoxes, TicketBoxes,
           CashBoxes, SpecialFacilityItems);
};

void from_json(const Engine::Json& json, StoreConfig& config);
