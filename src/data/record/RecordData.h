#pragma once

#include <cstdint>

#include "data/config/StoreConfig.h"
#include "data/record/RecordFields.h"

namespace Orvane {

/// The player's whole progress, reached through `RecordManager::Data()`. Nothing here saves it.
/// A wait (`Get...Cd`) is zero if it never began and negative once it is over.
class RecordData : public RecordFields {
public:
    static constexpr int kCurrencyCap = 1'000'000'000;  ///< Also of the other counts that the player gains.
    static constexpr int kMostOfflineHours = 1000;
    static constexpr float kHighestIncomeFactor = 1000;
    static constexpr int kDailyTrainCount = 3;

    // Every change to a currency is capped and broadcast. There is no floor: test what is affordable before spending.
    int Cash() const { return cash; }
    void SetCash(std::int64_t value);
    void AddCash(std::int64_t amount);
    int Diamond() const { return diamond; }
    void SetDiamond(std::int64_t value);
    void AddDiamond(std::int64_t amount);
    int AdTicket() const { return adTicket; }
    void SetAdTicket(std::int64_t value);
    void AddAdTicket(std::int64_t amount);

    int StarCollectCount() const { return starCollectCount; }
    void SetStarCollectCount(int count) { starCollectCount = count; }
    int GetKeyCount(StoreConfig::KeyType keyType) const;
    void AddKeyCount(StoreConfig::KeyType keyType, int count);
    int GetFreeBoxCount() const { return freeBoxCount; }
    void AddFreeBoxCount(int count);
    int GetTrainsRefreshCount() const { return trainsRefreshCount; }
    void AddTrainsRefreshCount(int count);
    /// Capped, as is the next.
    void AddOffLineTime(int hours);
    void AddProfitAdd(float amount);

    // Named counters. Each of these makes a missing one, at 0.
    enum AnalyticsMode { kSet, kAdd, kKeepLarger };
    int GetAnalyticsData(const std::string& id) { return analytics[id]; }
    void SetAnalyticsData(const std::string& id, int num) { SetAnalytics(kSet, id, num); }
    void AddAnalyticsData(const std::string& id, int num) { SetAnalytics(kAdd, id, num); }
    void SetMaxAnalyticsData(const std::string& id, int num) { SetAnalytics(kKeepLarger, id, num); }
    void SetAnalytics(int mode, const std::string& id, int num);
    /// How often a product was bought.
    int BuyCount(const std::string& productId) { return GetAnalyticsData("BuyCount_" + productId); }

    /// Made when missing. Throws for a district that the tables lack.
    DistrictRecordData& GetDistrictRecordDataByID(int districtID);
    int GetFacilityCurLevel(int districtID, int facilityID);
    /// The number of open platforms.
    int CurrentStations();

    /// Asking for a train makes the player own it: only to ask, use `IsTrainExist`.
    TrainRecordData& GetTrainRecordDataByID(int trainID);
    bool IsTrainExist(int trainID) const { return trainRecordData.contains(trainID); }
    /// In the order in which they were gained.
    std::vector<TrainRecordData*> OwnedTrains();
    /// True if the train was owned, and so gained a spare copy.
    bool GainTrain(int trainID);
    /// Whether some train has the copies for its next star.
    bool LevelUpQualify() const;

    bool IsSpecialFacilityUnlocked(int specialFacilityId);
    /// False if it was unlocked already.
    bool UnlockSpecialFacilityId(int specialFacilityId);
    int GetStarSpawnCount(int facilityId) const;
    void SetStarSpawnCount(int facilityId, int value) { StarSpawnCount[facilityId] = value; }
    /// Whether a phase of the tutorial is finished.
    bool IsComplete(const std::string& phase);
    void SetComplete(const std::string& phase, bool state) { NoviceStates[phase] = state; }

    // Days. A date is the local "yyyy-MM-dd".
    void Login();
    /// Takes trains with an impossible hour off the timetable and off their roads.
    void ValidateData();
    bool IsFirstDay() const;
    bool IsIn3Day() const;
    /// Runs the daily reset, `SetNewDate`, if this date lies after that of the last one.
    void SynDate(const std::string& dateStr);
    void SetNewDate(const std::string& dateStr);

    // The daily train offer.
    void CheckAndAutoRefreshTrains(bool isForceRefresh);
    /// Draws a new offer, and counts `times` refreshes towards the next discount.
    void ResetDailyTrains(int times);
    void SynTrainAutoRefreshTime();
    bool IsDailyTrainDiscount() const;
    TimeSpan GetDailyTrainsCd() const;

    // The income boost.
    bool IsBoostProfit() const;
    /// What the boost adds to `profitAdd` just now.
    float IsInProfitAddTime() const;
    void AddBoostProfitTime();

    // Free chests.
    void CheckOpenBoxRefresh();
    void RefreshOpenBox();
    TimeSpan GetRefreshOpenBoxCd() const;
    bool IsFreeBoxReady() const;
    TimeSpan GetFreeBoxCd() const;
    void SynOpenBoxTime();
    bool HasBoxToOpen() const;

    // The one-time pack and the train pack. `Syn...` notes that the offer was shown.
    bool IsSpPackReady();
    /// Whether its seven days are running and it is still for sale.
    bool IsSpPackCding();
    void SynSpPackTime();
    TimeSpan GetSpPackCd() const;
    bool IsTrainPackReady();
    void SynTrainPackTime();

    // Build speed-up videos.
    DateTime GetLastAccBuildAdTime(int facilityId) { return lastAccBuildAdTimes[facilityId]; }
    TimeSpan GetAccBuildAdCd(int facilityId);
    void SynAccBuildAdTime(int facilityId);
    int GetAccBuildAdLeftConut(int facilityId);
    void AddAccBuildAdLeftConut(int facilityId, int count);
    void ResetAccBuildAd(int facilityId);

    /// The saved form. Not const, since it holds `CurrentStations`.
    Json ToJson();

private:
    int cash = 5000;
    int diamond = 40;
    int adTicket = 0;
    int starCollectCount = 0;
};

/// What the text lacks keeps its default. Throws, naming the member, for a value of the wrong kind.
void from_json(const Json& json, RecordData& record);

}  // namespace Orvane
