#pragma once

#include <optional>
#include <string>

#include "data/config/StoreConfig.h"
#include "data/tables/Enums.h"
#include "services/ads/VideoSceneId.h"

/// Everything that the game reports about its player. Each report becomes events, user properties, named counters of
/// the record and attribution events.
namespace Railway::AnalyticsUtil {

/// Listens to the ads service.
void Init();
/// Needs the record, as does everything below.
void OnGameStart();
void OnAppPause(bool isPause);

void VYNUserSet(const std::string& key, const std::string& value);
void VYNUserSetOnce(const std::string& key, const std::string& value);
void VYNUserAdd(const std::string& key, const std::string& value);
std::string GetAreaName(DistrictType districtType);

// Every gain and every spend is reported once, where it happens, after the record has changed:
// `VynResourceUse("consume_gem_up", {.gem = cost})`.

struct Amounts {
    int cash = 0;
    int gem = 0;
    int coupon = 0;  ///< Ad tickets.
    int train = 0;
    int bitTrain = 0;  ///< Copies of owned trains.
    std::optional<StoreConfig::KeyType> keyType{};
};
/// One train that is new to the player, or else one copy.
inline Amounts OneTrain(bool isNew) {
    return isNew ? Amounts{.train = 1} : Amounts{.bitTrain = 1};
}
void VynResourceGet(const std::string& type, const Amounts& amounts, const std::string& iapId = {});
void VynResourceUse(const std::string& type, const Amounts& amounts, const std::string& area = {});

/// Reports the cash that it cost, too.
void OnLevelUp(bool isMainBody, DistrictType districtType, FacilityType facilityType, int newLevel, int costCash);
void OnDiamondUsed(int num);
void OnUseDiamondToShortenWaitTime();
void OnDiamondTrainBox(int index);
void OpenBox(int index);
void BuyShopwindowTrains(QualityType qualityType);
void OnGetKey(StoreConfig::KeyType keyType, int count);

// Purchases and offers.

/// Set to "shop_inside" or "shop_outside" just before a purchase is started.
std::string& purchase_path();
void OnBuyBtnClick(const std::string& iapId);
void OnBuySucc(const std::string& id);
void OnShopBtnClick();
/// `isActiveClick`: the player asked to see it. `hourLeft` is negative for an offer without an end.
void OnIapPackPop(const std::string& iapId, bool isActiveClick, float hourLeft);
void OnGetSeasonPassReward(const std::string& level, bool isPaid);
void OnSeasonPassGuideClick();
void OnSeasonPassBtn(const std::string& status);

// Videos. (AnalyticsVideos.cpp)

void VynVideo(VideoSceneId sid, const std::string& adsStatus, bool isTicket, const std::string& adsPlatform = {},
              float revenue = 0);
/// Call whenever the button shows: it is reported once, until its page closes and calls `ResetPageAdShowCount`.
void OnRewardVideoBtnShow(VideoSceneId sid);
int GetPageAdShowCount(VideoSceneId sid);
void ResetPageAdShowCount(VideoSceneId sid);
void OnGetReward(VideoSceneId sid);
void OnAdShowSucc(const std::string& adPlatform, const std::string& adType, const std::string& vid);
void OnAdClicked(const std::string& adPlatform, const std::string& adType, const std::string& vid);
void OnAdRevenuePaid(float revenue);

}  // namespace Railway::AnalyticsUtil
