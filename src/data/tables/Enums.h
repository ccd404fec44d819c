/*
 * Names the numbers by which table rows refer to districts, facilities, stats, qualities, roads,
 * tasks and rewards. A name without a number follows the one before it, so inserting or reordering
 * names changes what stored rows mean. In `FacilityType` the explicit numbers restart each group,
 * and some groups have no room left: the supermarket's runs from 80 to 86, so one more entry would
 * share 87 with the station entrance.
 */
#pragma once

// The enumerations of the design tables, which store them as numbers. Header-only, so that the baker can use it.

#include "data/NamedEnum.h"

namespace Cfg::railway {

using Cfg::AllOf;
using Cfg::NameOf;

// clang-format off
NAMED_ENUM(DistrictType,
    None, Cafeteria, StationEntrance, Bookstore, ElectricRoom, Restroom, Supermarket, TicketCenter, SecurityCheckpoint,
    StationHall, BoardingArea, SmokingRoom, CoffeeHouse);

/// Grouped by district; the first of each group is the district's main body.
NAMED_ENUM(FacilityType,
    MainBody,
    CafeterialMainBody = 1, CafeteriaDiningTable, CafeteriaSelfService, CafeteriaWashbasin, CafeteriaCheckoutCounter,
    BookstoreMainBody = 20, BookstoreCheckoutCounter, BookstoreBookshelf, BookstoreGroceriesrack,
    ElectricRoomMainBody = 40, ElectricRoomGenerator, ElectricRoomBatteryPack,
    RestroomMainBody = 60, RestroomToilet, RestroomWashbasin, RestroomAirHandDryer, RestroomPaperTowels,
    SupermarketMainBody = 80, SupermarketCheckoutCounter, SupermarketFrozenFoods, SupermarketBeverageFreezer,
        SupermarketSnackRacks, SupermarketBreadRacks, SupermarketSouvenirRacks,
    StationEntranceMainBody = 87, DropoffLane, TemporaryCarStation, PorteCochere, Parkinglot, StationSign,
    TicketCenterMainBody = 93, TicketMachine, ConsultationDesk, ConsultationDeskLED,
    SecurityCheckpointMainBody = 97, MetalDetector, PortableScanner,
    StationHallMainBody = 100, StationHallWaitingChairs, StationHallLEDDisplay, VendingMachine,
        StationHallInformationDesk, Chargingstation,
    CoffeeHouse = 106, CoffeeHouseCheckoutCounter, Workingtable, CoffeeHouseCarSea, CoffeeHouseTeapoy = 111,
    SmokingRoom = 112, CigaretteLighter, SmokingRoomCouch, SmokingRoomAirPurifier,
    BoardingArea = 116, BoardingAreaPlatforma);

/// The kinds of facility stat.
NAMED_ENUM(FacilityDataType,
    Subsidy, Spending, QueueTime, Efficiency, CostPower, Traffic, SpawnInterval, Power, UpCostCash, UpCostTime, Rating);

// Zero is already a real quality, so a field left at its default reads as Green.
NAMED_ENUM(QualityType, Green, Blue, Purple, Orange);
// Here zero is None, so a default field names no category.
NAMED_ENUM(RoadType, None, Business, Sightseeing, LongTrip, City);

NAMED_ENUM(TaskType,
    FacilityUpdate, BuildFacilityCount, RateUpdate, PassengerCount, CashRevenue, FacilityUpdateMulti, TrainPlanCount,
    AdTask);
// Numbers differ from those of `SeasonRewardType`: Diamond is 1 here and 3 there, KeyCommon 2 and
// 5. Convert by name, never by number.
NAMED_ENUM(TaskRewardType, Cash, Diamond, KeyCommon, KeyRare, KeyEpic);
NAMED_ENUM(SeasonRewardType,
    OfflineDuration, Cash, AdTicket, Diamond, SpBuilding, KeyCommon, KeyRare, KeyEpic, Train);
// clang-format on

}  // namespace Cfg::railway
