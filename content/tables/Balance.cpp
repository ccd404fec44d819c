/*
 * Holds the tables that set the game's pace, and the rounding for amounts. GrowthOf looks up one
 * facility's row, while Milestones and Roads hand out their whole lists in order. The tables are
 * static constants, so the references and spans returned stay valid for the whole run and need no
 * copy.
 */
#include "content/tables/Balance.h"

#include "content/common/Bake.h"
#include "engine/core/Math.h"

namespace Content::Design {

// Searches from the top, so if a type were listed twice, the first row would count.
const Growth& GrowthOf(FacilityType type) {
    using enum FacilityType;
    using enum Earns;
    // Values go by position, and whatever a row leaves out at its end takes the default of its
    // field. An empty {} skips a field to reach the one after it, as in the rows of the entrance.
    // The electric room's rows name their fields instead, because they set only the supply and
    // leave out those in between. Reordering the fields of Growth would therefore change the
    // meaning of most rows or stop them from compiling.
    static constexpr Growth kGrowth[] = {
        {StationEntranceMainBody, kDistrictLevels, Subsidy, kDistrictDraw, {}, {6, 22}},
        {DropoffLane, 15, Subsidy, 1, {}, {10, 24}},
        {TemporaryCarStation, 15, Subsidy, 1, {}, {3, 10}},
        {PorteCochere, 15, Subsidy, 1, {}, {3, 10}},
        {Parkinglot, 15, Subsidy, 1, {}, {3, 10}},
        {StationSign, 15, Subsidy, 2},

        {TicketCenterMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {TicketMachine, 20, Spending, 1, {6, 2}},
        {ConsultationDesk, 15, Spending, 1, {8, 3}},
        {ConsultationDeskLED, 15, Spending, 2},

        {SecurityCheckpointMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {MetalDetector, 20, Subsidy, 1, {3.5f, 0.8f}},
        {PortableScanner, 15, Subsidy, 1},

        {StationHallMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {StationHallWaitingChairs, 15, Subsidy},
        {StationHallLEDDisplay, 15, Subsidy, 2},
        {VendingMachine, 15, Subsidy, 2},
        {StationHallInformationDesk, 15, Subsidy, 1},
        {Chargingstation, 10, Subsidy, 2},

        {BoardingArea, kDistrictLevels, Subsidy, kDistrictDraw},
        {BoardingAreaPlatforma, 15, Subsidy, 1},

        {.type = ElectricRoomMainBody, .levels = kDistrictLevels, .supply = 2},
        {.type = ElectricRoomGenerator, .levels = 15, .supply = 1},
        {.type = ElectricRoomBatteryPack, .levels = 10, .supply = 1},

        {SupermarketMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {SupermarketCheckoutCounter, 20, Spending, 1, {6, 2}},
        {SupermarketFrozenFoods, 15, Spending, 2},
        {SupermarketBeverageFreezer, 15, Spending, 2},
        {SupermarketSnackRacks, 15, Spending},
        {SupermarketBreadRacks, 15, Spending},
        {SupermarketSouvenirRacks, 10, Spending},

        {RestroomMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {RestroomToilet, 15, Subsidy, 1},
        {RestroomWashbasin, 15, Subsidy},
        {RestroomAirHandDryer, 10, Subsidy, 2},
        {RestroomPaperTowels, 10, Subsidy},

        {BookstoreMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {BookstoreCheckoutCounter, 20, Spending, 1, {6, 1.5f}},
        {BookstoreBookshelf, 15, Spending},
        {BookstoreGroceriesrack, 15, Spending},

        {CafeterialMainBody, kDistrictLevels, Subsidy, kDistrictDraw},
        {CafeteriaCheckoutCounter, 20, Spending, 1, {6, 2}},
        {CafeteriaSelfService, 15, Spending, 2},
        {CafeteriaDiningTable, 15, Spending},
        {CafeteriaWashbasin, 10, Subsidy},

        {CoffeeHouse, kDistrictLevels, Subsidy, kDistrictDraw},
        {CoffeeHouseCheckoutCounter, 20, Spending, 2, {7, 2.5f}},
        {Workingtable, 15, Spending, 1},
        {CoffeeHouseCarSea, 10, Spending},
        {CoffeeHouseTeapoy, 15, Spending},

        {SmokingRoom, kDistrictLevels, Subsidy, kDistrictDraw},
        {CigaretteLighter, 15, Subsidy, 1},
        {SmokingRoomCouch, 15, Subsidy},
        {SmokingRoomAirPurifier, 10, Subsidy, 2},
    };
    for (const Growth& growth : kGrowth)
        if (growth.type == type) return growth;
    // A facility type added without a row stops the bake here, with its name in the message,
    // rather than going on with made-up values.
    throw BakeError("Balance.cpp has no growth for " + NameOf(type));
}

// The order matters. Each district's levels rise one at a time, from 1 for those such as
// Supermarket and Bookstore and from 2 for those such as TicketCenter and StationHall. StationHall
// reaches a level only after TicketCenter, StationEntrance and SecurityCheckpoint have it, and
// BoardingArea follows directly. ElectricRoom does not appear.
std::span<const Milestone> Milestones() {
    using enum DistrictType;
    // clang-format off
    static constexpr Milestone kMilestones[] = {
        {Supermarket, 1}, {TicketCenter, 2}, {Restroom, 1}, {StationEntrance, 2}, {SecurityCheckpoint, 2},
        {StationHall, 2},
        {BoardingArea, 2}, {Bookstore, 1}, {Supermarket, 2}, {Restroom, 2}, {TicketCenter, 3}, {Cafeteria, 1},
        {StationEntrance, 3}, {SecurityCheckpoint, 3}, {Bookstore, 2},
        {StationHall, 3},
        {BoardingArea, 3}, {CoffeeHouse, 1}, {Cafeteria, 2}, {Supermarket, 3}, {SmokingRoom, 1}, {Restroom, 3},
        {CoffeeHouse, 2}, {TicketCenter, 4}, {SecurityCheckpoint, 4}, {StationEntrance, 4}, {Bookstore, 3},
        {SmokingRoom, 2}, {Cafeteria, 3},
        {StationHall, 4},
        {BoardingArea, 4}, {CoffeeHouse, 3}, {Supermarket, 4}, {SmokingRoom, 3}, {Restroom, 4}, {Bookstore, 4},
        {TicketCenter, 5}, {Cafeteria, 4}, {SecurityCheckpoint, 5}, {CoffeeHouse, 4}, {StationEntrance, 5},
        {SmokingRoom, 4},
        {StationHall, 5},
        {BoardingArea, 5}, {Supermarket, 5}, {Restroom, 5}, {Bookstore, 5}, {Cafeteria, 5}, {CoffeeHouse, 5},
        {SmokingRoom, 5},
    };
    // clang-format on
    return kMilestones;
}

std::span<const Road> Roads() {
    using enum RoadType;
    // All four numbers rise from each road to the next, so a new road belongs between its
    // neighbours in every column. Each type occurs twice, so a type alone does not identify a
    // road.
    static constexpr Road kRoads[] = {
        {City, 150, 0, 40, 1},           {Sightseeing, 400, 55, 90, 1.2}, {Business, 750, 140, 170, 1.5},
        {LongTrip, 1200, 270, 300, 1.9}, {Business, 1900, 450, 480, 2.4}, {Sightseeing, 2800, 680, 680, 3},
        {LongTrip, 4000, 950, 880, 3.6}, {City, 6000, 1250, 1050, 4.2},
    };
    return kRoads;
}

// Keeps two leading digits: 1234 has the unit 100 and becomes 1200, and 996 has the unit 10 and
// becomes 1000. Amounts below 100 have the unit 1 and round to a whole number, so 87 stays 87.
int Rounded(double amount) {
    // The inner max keeps the logarithm away from zero and negative amounts, and the outer one
    // keeps the unit from falling below 1 for single digits.
    const double unit = std::pow(10, std::max(0.0, std::floor(std::log10(std::max(amount, 1.0))) - 1));
    // The result is at least one unit, so an amount of 0 or 0.3 gives 1. Halves round up: 1250
    // becomes 1300.
    return Engine::ToInt(std::max(1.0, std::round(amount / unit)) * unit);
}

}  // namespace Content::Design
