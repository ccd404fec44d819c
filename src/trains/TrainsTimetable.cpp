/*
 * Counts the trains on the timetable by hour, platform or road, and works out how full the trains
 * of each hour are. Each hour brings the same traffic plus those whom the hour before could not
 * seat; customFlowInClockList holds these left-over passengers by hour, and seatPercentInClockList
 * the share of seats taken. RefreshAllClockSeatPercent walks the day from hour 0 and uses up the
 * left-overs as it goes, while CalculateSeatPercentInClock works out one hour as if a train were
 * added or removed.
 */
#include "data/record/RecordManager.h"
#include "trains/TrainsManager.h"

namespace Railway {
namespace {

template <class Predicate>
int CountScheduled(Predicate matches) {
    int count = 0;
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        count += train.isOnTimeTable && matches(train);
    return count;
}

int HourBefore(int clock) {
    // Hour 0 follows the last hour of the day, so left-over passengers carry over midnight.
    return clock == 0 ? kHoursInDay - 1 : clock - 1;
}

/// To two decimals, and 0 where there are no seats.
float SeatShare(int passengers, int seats) {
    if (seats <= 0) return 0;
    // 45 passengers on 60 seats give 0.75; 80 on 60 give 1.33, which is capped at 1.
    return std::min(static_cast<float>(RoundToDecimals(static_cast<float>(passengers) / seats, 2)), 1.0f);
}

}  // namespace

int TrainsManager::GetScheduledTrainCount() {
    return CountScheduled([](const TrainRecordData&) { return true; });
}

int TrainsManager::GetScheduledTrainCountByClock(int clock) {
    return CountScheduled([=](const TrainRecordData& train) { return train.roadClock == clock; });
}

const std::vector<int>& TrainsManager::GetScheduledTrainByPlatformIndex(int platformIndex) {
    // The result refers to a member that the next call clears, so use or copy it before asking
    // again.
    trainOnTimeTableByPlatformIndex.clear();
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        if (train.isOnTimeTable && train.platformIndex == platformIndex) trainOnTimeTableByPlatformIndex.push_back(id);
    return trainOnTimeTableByPlatformIndex;
}

const std::vector<int>& TrainsManager::GetScheduledTrainByRoadId(int roadId) {
    trainClockOnTimeTable.clear();
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        if (train.isOnTimeTable && train.curRoadId == roadId) trainClockOnTimeTable.push_back(train.roadClock);
    return trainClockOnTimeTable;
}

const std::vector<TrainRecordData*>& TrainsManager::GetTrainsAtClock(int clock) {
    clockTrainRecordData.clear();
    for (TrainRecordData* train : RecordManager::Data().OwnedTrains())
        if (train->isOnTimeTable && train->roadClock == clock) clockTrainRecordData.push_back(train);
    return clockTrainRecordData;
}

void TrainsManager::SeatPercentInit() {
    InitCustomFlowInClockList();
    RefreshCustomFlowInClockList();
    InitSeatPercentInClockList();
    RefreshAllClockSeatPercent();
}

void TrainsManager::RefreshCustomFlowInClockList() {
    std::ranges::fill(customFlowInClockList, GetPassengerTrafficPerHour());
}

void TrainsManager::RefreshAllClockSeatPercent() {
    const int traffic = GetPassengerTrafficPerHour();
    for (int clock = 0; clock < kHoursInDay; ++clock) {
        const int seats = kSeatsPerTrain * GetScheduledTrainCountByClock(clock);
        if (seats == 0) continue;

        // Those who were left by the hour before are seated first.
        int& leftOver = customFlowInClockList.at(HourBefore(clock));
        const int passengers = traffic + leftOver;
        seatPercentInClockList.at(clock) = SeatShare(passengers, seats);
        // With 60 seats, 50 arriving and 30 left over, 20 wait for the next hour and the 30 are
        // used up. With 100 left over, the hour before keeps 40 of them and this hour's own entry
        // stays as it was.
        if (passengers > seats && leftOver > seats) {
            leftOver -= seats;
        } else {
            customFlowInClockList.at(clock) = std::max(passengers - seats, 0);
            leftOver = 0;
        }
    }
}

float TrainsManager::CalculateSeatPercentInClock(int clock, bool setData, bool isRemove, bool fromTrainTimeController) {
    if (isRemove && clock == -1) return -1;

    const int trainsNow = GetScheduledTrainCountByClock(clock);
    // The records do not show the change yet, so the train is added or taken off here; calls from
    // the time controller take the count as it stands.
    const int trains = trainsNow + (fromTrainTimeController ? 0 : isRemove ? -1 : 1);
    const int seats = kSeatsPerTrain * trains;
    const int leftOver = customFlowInClockList.at(HourBefore(clock));
    const int arriving = GetPassengerTrafficPerHour() + leftOver;
    // Several trains share those whom the hour's trains carry at present.
    const int passengers =
        trains >= 2 ? ToInt(RoundToDecimals(seatPercentInClockList.at(clock) * trainsNow * kSeatsPerTrain, 2))
                    : arriving;
    // If one train of 60 seats is half full, a second one makes this 30 / 120 = 0.25.
    const float share = SeatShare(passengers, seats);

    if (setData || isRemove) {
        if (passengers <= seats)
            customFlowInClockList.at(clock) = 0;
        else if (leftOver < seats)
            customFlowInClockList.at(clock) = arriving - seats;
        seatPercentInClockList.at(clock) = share;
    }
    return share;
}

float TrainsManager::GetTrainSeatPercent(int trainId) {
    // The walk over the day changes the left-overs in place, so they are reset first; otherwise a
    // second call would start from other numbers.
    RefreshCustomFlowInClockList();
    RefreshAllClockSeatPercent();
    const int clock = RecordManager::Data().GetTrainRecordDataByID(trainId).roadClock;
    return clock >= 0 && clock < kHoursInDay ? std::max(seatPercentInClockList[clock], 0.0f) : 0;
}

}  // namespace Railway
