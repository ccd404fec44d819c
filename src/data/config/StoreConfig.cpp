/*
 * Answers lookups in the shop's lists, which are read from JSON. The getters that return an entry
 * go through one linear search, First, and differ only in the list and the field compared. The
 * gift pack suggestion also consults the player's record for purchases.
 */
#include "data/config/StoreConfig.h"

#include "data/config/ConfigFormat.h"
#include "data/record/RecordManager.h"

namespace {

// The member pointer names the field to compare, so one template serves ids, numbers and enums
// alike.
template <class Entry, class Field, class Value>
const Entry* First(const std::vector<Entry>& entries, Field Entry::*field, const Value& value) {
    const auto found = std::ranges::find(entries, value, field);
    // The result points into the vector itself, so it is valid only while that list is neither
    // changed nor destroyed.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const StoreConfig::SpBuildingData* StoreConfig::GetSpBuildingData(std::string_view id) const {
    return First(SpBuildingDatas, &SpBuildingData::id, id);
}

const StoreConfig::SpBuildingData* StoreConfig::GetSpBuildingData(int buildingID) const {
    return First(SpBuildingDatas, &SpBuildingData::buildingData, buildingID);
}

const StoreConfig::OfflineManData* StoreConfig::GetOfflineManData(std::string_view id) const {
    return First(OfflineManDatas, &OfflineManData::id, id);
}

const Railway::SpecialFacilityItem* StoreConfig::GetSpecialFacilityItemById(int id) const {
    return First(SpecialFacilityItems, &Railway::SpecialFacilityItem::Id, id);
}

const StoreConfig::TrainBox* StoreConfig::GetTrainBox(TrainBoxType trainBoxType) const {
    return First(TrainBoxes, &TrainBox::trainBoxType, trainBoxType);
}

const StoreConfig::DiamondBox* StoreConfig::GetDiamondBoxByIapId(std::string_view iapId) const {
    return First(DiamondBoxes, &DiamondBox::iapId, iapId);
}

const StoreConfig::GiftBox* StoreConfig::GetGiftBoxByIapId(std::string_view iapId) const {
    return First(GiftBoxes, &GiftBox::iapId, iapId);
}

const StoreConfig::SpBox* StoreConfig::GetSpBoxByIapId(std::string_view iapId) const {
    return First(SpBoxes, &SpBox::iapId, iapId);
}

const StoreConfig::OfflineBox* StoreConfig::GetOfflineBoxByIapId(std::string_view iapId) const {
    return First(OfflineBoxes, &OfflineBox::iapId, iapId);
}

const StoreConfig::TicketBox* StoreConfig::GetTicketBoxByIapId(std::string_view iapId) const {
    return First(TicketBoxes, &TicketBox::iapId, iapId);
}

int StoreConfig::GetDiamondByIapId(std::string_view iapId) const {
    const DiamondBox* box = GetDiamondBoxByIapId(iapId);
    return box ? box->amount : 0;
}

int StoreConfig::GetCommendGiftBoxIndex() const {
    // List order decides: with buy counts 1, 0, 0 the result is 1. An empty list, or one bought
    // out, falls through to -1.
    for (int i = 0; i < std::ssize(GiftBoxes); ++i)
        if (Orvane::RecordManager::Data().BuyCount(GiftBoxes[i].iapId) == 0) return i;
    return -1;
}

void from_json(const Engine::Json& json, StoreConfig& config) {
    // A list that the JSON leaves out keeps the blank entries it was constructed with.
    Cfg::ConfigJson::Read(json, config);
}
