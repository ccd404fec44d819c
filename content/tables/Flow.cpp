/*
 * Lays out a passenger's way through the station as data: one line row for every kind in the plan,
 * with the kinds to head for next and the time a stop takes. Stops() groups kinds that behave
 * alike, and AddFlow spreads each group over the rows of its kinds. The way leads from the
 * entrances through tickets and security to the hall, and from there to a pastime and back to the
 * hall.
 */
#include "content/plan/Kinds.h"
#include "content/tables/Facilities.h"

namespace Content::Design {
namespace {

using enum FacilityType;
using Kinds = std::vector<FacilityType>;

struct Stop {
    Kinds kinds;
    /// At a seat or a rack, the seconds spent there. In an open area, the patience in looks, one every two seconds.
    int time;
    Kinds next;
    // The alternative to `next`. A stop that leaves it out gets an empty list.
    Kinds second;
};

std::vector<Stop> Stops() {
    const Kinds hall{StationHallMainBody};
    // Where a queue sends its head while the hall is being rebuilt. Whoever finds no way on there gives up.
    const Kinds security{SecurityCheckpointMainBody};
    const Kinds ticketQueues{TicketMachine, ConsultationDesk};
    // The chairs are among the first choices, or they would stand empty in a station with many shops.
    const Kinds pastimes{
        SupermarketMainBody, RestroomMainBody,         BookstoreMainBody, CafeterialMainBody,         CoffeeHouse,
        SmokingRoom,         StationHallWaitingChairs, VendingMachine,    StationHallInformationDesk, Chargingstation};
    // This list and the four below are each the `next` of one stop and the `kinds` of another, so
    // a kind added to one of them is both sent for and given a way on.
    const Kinds groceries{SupermarketSnackRacks, SupermarketBeverageFreezer, SupermarketBreadRacks,
                          SupermarketFrozenFoods, SupermarketSouvenirRacks};
    const Kinds books{BookstoreBookshelf, BookstoreGroceriesrack};
    const Kinds driers{RestroomAirHandDryer, RestroomPaperTowels};
    const Kinds coffeeSeats{CoffeeHouseTeapoy, Workingtable, CoffeeHouseCarSea};
    const Kinds smokingPlaces{CigaretteLighter, SmokingRoomCouch};

    return {
        {{StationEntranceMainBody, DropoffLane, TemporaryCarStation, PorteCochere, Parkinglot},
         6,
         {TicketCenterMainBody}},
        {{TicketCenterMainBody}, 12, ticketQueues},
        {ticketQueues, 0, security, hall},
        {security, 12, {MetalDetector}},
        {{MetalDetector}, 0, {PortableScanner, StationHallMainBody}, security},
        {{PortableScanner}, 2, hall},

        {hall, 45, pastimes},
        {{StationHallWaitingChairs}, 25, hall},
        {{VendingMachine}, 4, hall},
        {{StationHallInformationDesk}, 6, hall},
        {{Chargingstation}, 15, hall},
        {{BoardingArea}, 0, hall},

        {{SupermarketMainBody}, 0, groceries},
        {groceries, 3, {SupermarketCheckoutCounter}},
        {{BookstoreMainBody}, 0, books},
        {books, 5, {BookstoreCheckoutCounter}},
        {{SupermarketCheckoutCounter, BookstoreCheckoutCounter}, 0, hall, security},

        {{RestroomMainBody}, 0, {RestroomToilet}},
        {{RestroomToilet}, 6, {RestroomWashbasin}},
        {{RestroomWashbasin}, 3, driers, hall},
        {driers, 2, hall},

        {{CafeterialMainBody}, 0, {CafeteriaSelfService}},
        {{CafeteriaSelfService}, 3, {CafeteriaCheckoutCounter}},
        {{CafeteriaCheckoutCounter}, 0, {CafeteriaDiningTable}, hall},
        {{CafeteriaDiningTable}, 14, {CafeteriaWashbasin}, hall},
        {{CafeteriaWashbasin}, 3, hall},

        {{CoffeeHouse}, 0, {CoffeeHouseCheckoutCounter}},
        {{CoffeeHouseCheckoutCounter}, 0, coffeeSeats, hall},
        {coffeeSeats, 14, hall},

        {{SmokingRoom}, 0, smokingPlaces},
        {smokingPlaces, 12, hall},
    };
}

}  // namespace

void AddFlow(TableSet& tables) {
    const std::vector<Stop> stops = Stops();
    // A kind that no stop names still gets its row, with only Id and Type set.
    for (const Plan::Kind& kind : Plan::Kinds()) {
        LineData row{.Id = static_cast<int>(kind.type), .Type = kind.type};
        // The search goes on after a match, so if two stops named the same kind, the later one
        // would win. A match builds the row afresh but carries over Id and Type. VendingMachine,
        // for example, ends with the hall as `next`, an empty `second` and a time of 4.
        for (const Stop& stop : stops)
            if (std::ranges::count(stop.kinds, kind.type) > 0)
                row = {row.Id, row.Type, stop.next, stop.second, stop.time};
        tables.lines.push_back(std::move(row));
    }
}

}  // namespace Content::Design
