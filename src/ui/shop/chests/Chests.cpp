/*
 * Decides how a chest can be opened and carries out each way of paying. ModeOf picks the way; the
 * matching Open function books the payment or reports it, then shows the opening page.
 */
#include "ui/shop/chests/Chests.h"

#include "data/record/RecordManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"

namespace Railway::Chests {

int Count() {
    return static_cast<int>(StoreConfig::Instance().TrainBoxes.size());
}

const StoreConfig::TrainBox& At(int index) {
    return StoreConfig::Instance().TrainBoxes.at(index);
}

int KeyCount(int index) {
    return RecordManager::Data().GetKeyCount(At(index).keyType);
}

ChestButtonMode ModeOf(int index) {
    using enum ChestButtonMode;
    const RecordData& record = RecordManager::Data();
    // A key comes first, even when a free chest is ready.
    if (KeyCount(index) > 0) return Key;
    // The other chests, and the normal one with no free chests left, cost diamonds.
    if (At(index).trainBoxType != StoreConfig::TrainBoxType::Normal || record.GetFreeBoxCount() <= 0) return Diamonds;
    return record.IsFreeBoxReady() ? Free : Video;
}

std::string KeySprite(int index) {
    // Sprites count from 1: chest 0 has "key1".
    return fmt::format("key{}", index + 1);
}

void OpenWithKey(int index) {
    if (KeyCount(index) <= 0) return;
    const StoreConfig::KeyType keyType = At(index).keyType;
    RecordManager::Data().AddKeyCount(keyType, -1);
    ShopOpenBoxPage::Show().OpenBox(index);
    AnalyticsUtil::VynResourceUse("consume_key_openchest", {.keyType = keyType});
}

void OpenFree() {
    RecordData& record = RecordManager::Data();
    if (!record.IsFreeBoxReady()) return;
    record.AddFreeBoxCount(-1);
    record.SynOpenBoxTime();
    ShopOpenBoxPage::Show().OpenBox(kNormal);
}

// Checks nothing itself: call it when ModeOf gives Video, which means that at least one free chest
// is left.
void OpenForVideo() {
    RecordManager::Data().AddFreeBoxCount(-1);
    ShopOpenBoxPage::Show().OpenBox(kNormal);
}

void OpenBought(int index) {
    AnalyticsUtil::OnDiamondTrainBox(index);
    // Reports the cost but takes no diamonds.
    AnalyticsUtil::VynResourceUse(fmt::format("consume_gem_openchest_{}", index + 1), {.gem = At(index).cost});
    ShopOpenBoxPage::Show().OpenBox(index);
}

}  // namespace Railway::Chests
