/*
 * Works out what the station earns, both as real ticket cash and as projections for a day. For
 * real cash, `CalculateSingleTrainCash` books each visit in `clockTotalCash`, and
 * `CreditClockTotalCash` empties that sum into the record once an hour. The projections put the
 * expected seat share into the same ticket formula, add subsidy and business income, and feed the
 * loan and building payouts. Only the hourly credit changes the player's cash.
 */
#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/record/Saturating.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"

namespace Railway {
namespace {

const TrainRecordData& Train(int trainId) {
    return RecordManager::Data().GetTrainRecordDataByID(trainId);
}

/// `load` is the share of the seats that are taken.
float TicketIncome(int trainId, float load) {
    // Half the seats, an addition of 1.5, a price of 10, an elite road and a multiplier of 1 give
    // 0.5 * 1.5 * 10 * 2 * 40 * 1 = 600.
    return load * TrainsManager::GetTrainAdditionById(trainId) * TrainsManager::GetTrainTicketPrice(trainId) *
           (TrainsManager::IsTrainInEliteRoad(trainId) ? 2 : 1) * kSeatsPerTrain * TrainsManager::IncomeMultiplier();
}

int DistrictStat(DistrictType districtType, FacilityDataType stat) {
    const DistrictData* district = TableManager::TbDistricts().GetDataByType(districtType);
    return district ? ToInt(district->GetDataValueCurLevel(stat)) : -1;
}

}  // namespace

float TrainsManager::IncomeMultiplier() {
    const RecordData& record = RecordManager::Data();
    // The boost is added, not multiplied: a `profitAdd` of 1.2 becomes 2.2 while it runs.
    return record.profitAdd + record.IsInProfitAddTime();
}

int TrainsManager::CalculateSingleTrainCash(int trainId, bool isTrueData, int customerFlow) {
    if (Train(trainId).curRoadId < 0) return 0;

    // Passengers beyond the seats earn nothing: 10 give 0.25, and 50 give 1 instead of 1.25. The
    // cast matters, as whole numbers would make 10 / 40 zero.
    const float income = TicketIncome(trainId, std::min(static_cast<float>(customerFlow) / kSeatsPerTrain, 1.0f));
    const auto cash = ToInt<std::int64_t>(std::nearbyint(income));
    // The sum is held in 64 bits so that one too large for the `int` returned below is noticed
    // here and not cut short.
    if (cash != Saturated(cash))
        throw std::overflow_error(fmt::format("The tickets of train {} come to {}", trainId, cash));
    if (isTrueData) {
        // Unlike a single visit, the hour's total is clamped at the limit instead of throwing.
        clockTotalCash = Saturated(clockTotalCash + cash);
        Log::Info("train ticket Cash get {}", cash);
    }
    return static_cast<int>(cash);
}

// Uses the multiplier of the moment of payment, which may differ from the one at booking. A booked
// 600 pays 1200 at a multiplier of 2.
void TrainsManager::CreditClockTotalCash() {
    // The booked sum has the multiplier in it already: tickets get it twice.
    const int credit = ToInt(IncomeMultiplier() * std::exchange(clockTotalCash, 0));
    // The booked sum has been set to zero by now, so without a first train it is dropped, not
    // carried into the next hour.
    if (!firstTrain) return;
    RecordManager::Data().AddCash(credit);
    AnalyticsUtil::VynResourceGet("obtain_cash_ticket", {.cash = credit});
}

float TrainsManager::GetTrainAdditionById(int trainId) {
    const int qualityId = TableManager::TbTrains().GetById(trainId).QualityId;
    const TrainQualityData& quality = TableManager::TbTrainQualities().GetById(qualityId);
    // An `InitBuff` of 1.2 and a `StarBuff` of 0.1 give 1.5 at three stars.
    return quality.InitBuff + quality.StarBuff * Train(trainId).stars;
}

float TrainsManager::GetTrainTicketPrice(int trainId) {
    const TrainRoadData* road = TableManager::TbTrainRoads().Find(Train(trainId).curRoadId);
    return road ? road->TicketPrice : 0;
}

bool TrainsManager::QualifyElite(int curRoadId, int eliteId) {
    const TrainRoadData* road = TableManager::TbTrainRoads().Find(curRoadId);
    // A road that the table lacks, such as that of a train on no road, fits no category.
    return road && road->EliteId == eliteId;
}

bool TrainsManager::IsTrainInEliteRoad(int trainId) {
    const TrainRecordData& train = Train(trainId);
    return QualifyElite(train.curRoadId, train.eliteRoadId);
}

// `GetTrainSeatPercent` refreshes the projection of all hours on each call, so the sums below
// repeat that work for every train on the timetable.
float TrainsManager::GetTrainDailyProfit(int trainId) {
    return TicketIncome(trainId, GetTrainSeatPercent(trainId));
}

float TrainsManager::GetRoadTrainDailyProfit(int roadId) {
    float sum = 0;
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        if (train.isOnTimeTable && train.curRoadId == roadId) sum += GetTrainDailyProfit(id);
    return sum;
}

float TrainsManager::GetDailyTotalTrainProfit() {
    float sum = 0;
    for (const auto& [id, train] : RecordManager::Data().trainRecordData)
        if (train.isOnTimeTable) sum += GetTrainDailyProfit(id);
    return sum;
}

float TrainsManager::GetDailyTotalSubsidy() {
    const float hourly = TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Subsidy);
    return hourly * IncomeMultiplier() * kHoursInDay;
}

float TrainsManager::GetDailyTotalBusinessIncome() {
    float hourly = 0;
    for (const DistrictData& district : TableManager::TbDistricts().DataList()) {
        const float spending = district.GetDataValueCurLevel(FacilityDataType::Spending);
        const float efficiency = district.GetDataValueCurLevel(FacilityDataType::Efficiency);
        // Both must be positive: two negative values would otherwise multiply to a gain, as -1 *
        // -1 = 1.
        if (spending > 0 && efficiency > 0) hourly += spending * efficiency;
    }
    return hourly * IncomeMultiplier() * kHoursInDay;
}

float TrainsManager::GetDailyTotalProfit() {
    return GetDailyTotalSubsidy() + GetDailyTotalBusinessIncome() + GetDailyTotalTrainProfit();
}

float TrainsManager::GetTotalProfitPerHour() {
    return GetDailyTotalProfit() / kHoursInDay;
}

int TrainsManager::SpBuildingMoney() {
    constexpr float kPayoutsInDailyProfit = 36;
    // A daily profit of 7200 gives a payout of 200.
    return ToInt(GetDailyTotalProfit() / kPayoutsInDailyProfit);
}

int TrainsManager::GovernmentLoan() {
    const GameConfig& config = GameConfig::Instance();
    const float profit = GetDailyTotalProfit();
    // `ADExCashK2` bends the curve: with K1 = 2 and K2 = -0.5, a profit of 10000 gives 10000 * 2 *
    // 0.01 = 200. The test keeps zero and negative profits from `std::pow`, which could answer
    // with infinity or NaN.
    return profit > 0 ? RoundToInt(profit * config.ADExCashK1 * std::pow(profit, config.ADExCashK2)) : 0;
}

int TrainsManager::GetPassengerTrafficPerHour() {
    return DistrictStat(DistrictType::StationEntrance, FacilityDataType::Traffic);
}

int TrainsManager::GetTicketEfficiencyPerHour() {
    return DistrictStat(DistrictType::TicketCenter, FacilityDataType::Efficiency);
}

int TrainsManager::GetSecurityCheckEfficiencyPerHour() {
    return DistrictStat(DistrictType::SecurityCheckpoint, FacilityDataType::Efficiency);
}

}  // namespace Railway
