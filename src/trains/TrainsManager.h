#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/record/RecordParts.h"
#include "data/tables/ProgressRows.h"
#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"

namespace Railway {

class PassengerController;
class TrainController;

inline constexpr int kHoursInDay = 24;
inline constexpr int kSeatsPerTrain = 40;

/// What is at one platform during the current game hour.
struct PlatformInfo {
    int Id = 0;  ///< Its facility.
    int TrainId = -1;
    /// Those who hold a seat, until they are sent elsewhere. They stay listed after boarding, until the next hour.
    std::vector<Handle<PassengerController>> PassengerControllers{};
};

/// The train side of the station: who runs when, who gets a seat, what that earns, and which train a chest holds.
/// All that lasts is in the save record; nothing here saves it. An hour of the day is called a clock.
class TrainsManager : public Singleton<TrainsManager> {
public:
    static constexpr auto TrainStarsLevel = kTrainStarsLevel;

    /// In the order in which they are unlocked.
    std::vector<int> Level1RoadsId{1, 2, 3, 4, 5, 6, 7, 8};

    /// Needs the districts. Only the draws work before it.
    void Init();

    /// The rows of `Level1RoadsId`. The first `RecordData::CurrentRoads` of them are unlocked.
    const std::vector<const TrainRoadData*>& TrainRoadDatasList() const { return trainRoadDatasList; }
    int CurrentRoadsCount() const { return static_cast<int>(trainRoadDatasList.size()); }
    /// Whether the station has the rating and the cash for the next locked road.
    bool IsNextRoadCanUnlock() const;

    // Dispatch and boarding. (TrainsManager.cpp, and TrainsVisits.cpp for what touches trains and passengers)

    /// For a new hour: its trains take their platforms and set out, and the last hour's go onto their roads.
    void TrainSetOut();
    void LaunchTrain();
    void SpawnTrain(int platformId, int trainId);
    /// Sets the hour's seat budget: about half of those who wait in the hall.
    void CalculateSeatCount();
    static int SeatBudget(int waiting, int trains);
    /// Gives the passenger a seat on one of the hour's trains. `platformId` is where, or -1.
    bool TryGetSeat(PassengerController& passengerController, int& platformId);
    /// Takes a seat holder whom something sends elsewhere off that platform's list: it neither boards nor pays. The
    /// seat is not given back to the hour's budget.
    void CancelSeat(const PassengerController& passengerController, int platformId);
    bool IsBoardingTime() const { return isBoardingTime; }
    void StopGetInPlatform() { isBoardingTime = false; }
    /// Calls the seat holders to the doors and books their tickets.
    void PassengerOnBoarding(int platformId);
    static void Reclaim(TrainController& trainController);

    /// By facility id, in the order of the platform indexes.
    const std::map<int, PlatformInfo>& PlatformInfos() const { return platformInfos; }
    /// The facility id of a timetable's platform index.
    static int PlatformIdAt(int platformIndex);
    /// Null until a train has been sent in this run.
    static TrainController* FirstTrain();
    /// An active preview model. Switch it off to hand it back.
    SceneObject& GetSmallModel(int trainId);

    // The timetable, in the record's order. A list is good until the next call of the same query. (TrainsTimetable.cpp)

    static int GetScheduledTrainCount();
    static int GetScheduledTrainCountByClock(int clock);
    /// Train ids.
    const std::vector<int>& GetScheduledTrainByPlatformIndex(int platformIndex);
    /// The hours at which that road has a train.
    const std::vector<int>& GetScheduledTrainByRoadId(int roadId);
    const std::vector<TrainRecordData*>& GetTrainsAtClock(int clock);

    // How full each hour's trains are expected to be, from 0 to 1. (TrainsTimetable.cpp)

    void SeatPercentInit();
    /// Starts the projection afresh: every hour leaves one hour's traffic to the next.
    void RefreshCustomFlowInClockList();
    void RefreshAllClockSeatPercent();
    /// The share with one train more in that hour; with one fewer for `isRemove`, which is always stored; with the
    /// trains that it has for `fromTrainTimeController`. Removing from hour -1 answers -1.
    float CalculateSeatPercentInClock(int clock, bool setData, bool isRemove, bool fromTrainTimeController);
    /// Refreshes the whole projection. 0 for a train without an hour.
    float GetTrainSeatPercent(int trainId);
    /// By hour, as of the last refresh.
    const std::vector<float>& SeatPercentInClockList() const { return seatPercentInClockList; }

    // Income. (TrainsIncome.cpp)

    /// The special buildings and the running boost together.
    static float IncomeMultiplier();
    /// The tickets of one visit with so many passengers. `isTrueData` books them for the end of the hour.
    int CalculateSingleTrainCash(int trainId, bool isTrueData, int customerFlow);
    /// Pays out what was booked during the hour that has just ended.
    void CreditClockTotalCash();
    int ClockTotalCash() const { return clockTotalCash; }

    /// The income factor of the train's quality and stars.
    static float GetTrainAdditionById(int trainId);
    /// 0 for a train on no road.
    static float GetTrainTicketPrice(int trainId);
    /// Whether the road is of that route category, which doubles the tickets.
    static bool QualifyElite(int curRoadId, int eliteId);
    static bool IsTrainInEliteRoad(int trainId);

    // Projections for one game day. Those with trains in them are too slow for every frame.
    float GetTrainDailyProfit(int trainId);
    float GetRoadTrainDailyProfit(int roadId);
    float GetDailyTotalTrainProfit();
    static float GetDailyTotalSubsidy();
    static float GetDailyTotalBusinessIncome();
    float GetDailyTotalProfit();
    float GetTotalProfitPerHour();
    int SpBuildingMoney();
    int GovernmentLoan();

    // Each is -1 if the tables lack its district.
    static int GetPassengerTrafficPerHour();
    static int GetTicketEfficiencyPerHour();
    static int GetSecurityCheckEfficiencyPerHour();

    // Draws. Each throws when the tables have no train that it could give. (TrainsDraws.cpp)

    /// A train that is new to the player joins the available ones; one that is owned gains a copy.
    static TrainRecordData& GrantTrain(int trainId);
    /// Grants a train, or a copy of an owned one. After too many picks of trains that need no more copies, one of those
    /// is returned and nothing is granted.
    static TrainRecordData& GetTrainWithQuality(int qualityIndex);
    /// As `GetTrainWithQuality`, of any quality.
    static TrainRecordData& GetRandomTrain();
    static TrainRecordData& GetTrainInBox(int index);
    static TrainRecordData& GetTrainInNormalBox();
    static TrainRecordData& GetTrainInSeniorBox();
    static TrainRecordData& GetTrainInTopQualityBox();
    /// Grants three trains and leaves each, as it was just after its grant, in `GameManager::TrainRecordDataList`.
    static std::vector<TrainRecordData> GainPackTrains();
    /// Grants a new train of the lowest quality. The caller puts it on a road or among the available trains.
    static TrainRecordData& FirstRandomTrain(int platformIndex);
    /// Three different trains to offer; none is granted.
    static std::vector<int> GetDailyTrains();
    static void GetRandomEliteRoad(int trainId);

private:
    void InitCustomFlowInClockList() { customFlowInClockList.resize(kHoursInDay); }
    void InitSeatPercentInClockList() { seatPercentInClockList.resize(kHoursInDay); }
    static void BuildTrain(SceneObject& train);
    SceneObject& TakeModel(std::map<int, Pool>& pools, int trainId, const std::string& path);

    std::vector<const TrainRoadData*> trainRoadDatasList;

    std::map<int, PlatformInfo> platformInfos;
    bool isBoardingTime = false;
    int seatCount = 0;  // What is left of the hour's budget.
    int clockTotalCash = 0;
    Handle<TrainController> firstTrain;
    Template trainControllerPrefab{"Train", BuildTrain};
    std::optional<Pool> controllerPool;
    std::map<int, Pool> modelPools, smallModelPools;  // By train id.

    std::vector<int> customFlowInClockList;  // The passengers that each hour leaves to the next.
    std::vector<float> seatPercentInClockList;

    std::vector<int> canBoardingPlatformId;
    std::vector<int> trainClockOnTimeTable;
    std::vector<int> trainOnTimeTableByPlatformIndex;
    std::vector<TrainRecordData*> clockTrainRecordData;
};

}  // namespace Railway
