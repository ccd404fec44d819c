/*
 * Lays out the whole station as data: one function per district gives its floor, doorways,
 * standing areas and facilities in world coordinates, with x to the east and z to the north. Each
 * starts from Room, or fills in what Room leaves open, then calls AddMainBody before any other
 * facility, because later ids count on from the one before. Districts builds the list once and
 * hands out a view of it. Sizes of facilities are not given here but in their kinds, so moving one
 * means checking its footprint and queue as well.
 */
#include "content/plan/Plan.h"
#include "content/plan/Site.h"

//                      platforms 1 to 5
//                 concourse    footbridge
//     cafeteria  |                           | coffee house
//     bookstore  |           hall            | supermarket
//                | restroom | smoking | security |
//                   electric room   | ticket centre |   car park
//                             forecourt                 driveway
//     ---------------------------- road ----------------------------
namespace Content::Plan {
namespace {

using enum FacilityType;

// A facility at yaw 0 has its front towards +z, which is north. Half a turn makes it look south,
// and 90 degrees makes it look east, along +x.
constexpr float kFacingSouth = 180;
constexpr float kFacingEast = 90;

/// One facility's place, and the district level from which it can be built.
struct Place {
    float x, z;
    // Either kGiven or the level of the district, from 1 up, that unlocks building here.
    int districtLevel;
};
/// In place of a district level: the facility comes with the district.
constexpr int kGiven = 0;

// The strip reaches one wall thickness to either side of the line z. Rooms that touch share such a
// line, and their doorway is listed by just one of them: the one between the security checkpoint
// and the hall at z = 28 belongs to the checkpoint.
Rect DoorwayAlongX(float west, float east, float z) {
    return Span(west, east, z - kWallThickness, z + kWallThickness);
}
Rect DoorwayAlongZ(float x, float south, float north) {
    return Span(x - kWallThickness, x + kWallThickness, south, north);
}

// Whether a district's main body begins at level 1 (Open) or at level 0 (Plot).
enum class Start { Plot, Open };

/// District 6001 has the facilities 60001, 60002 and so on.
void AddMainBody(District& district, FacilityType type, Start start) {
    // This has to be the first facility of the district. Add reads the id of the last one, which
    // does not exist in an empty list, and the platform kind expects the first platform at index
    // 1.
    district.facilities.push_back({.id = (district.id - 1) * 10 + 1,
                                   .type = type,
                                   .position = OnGround(district.floor.Center()),
                                   .initLevel = start == Start::Open ? 1 : 0,
                                   .districtLevel = 0});
}

// Ids follow the order of the calls and of the places within them. In the entrance, the main body
// is 60001, the two drop-off lanes are 60002 and 60003, and the car station is 60004. Putting a
// new place in the middle shifts all later ids of that district. One call shares one yaw, so a
// type that looks two ways needs two calls.
void Add(District& district, FacilityType type, float yaw, std::initializer_list<Place> places) {
    for (const Place& place : places)
        district.facilities.push_back({.id = district.facilities.back().id + 1,
                                       .type = type,
                                       .position = {place.x, 0, place.z},
                                       .yaw = yaw,
                                       .initLevel = place.districtLevel == kGiven ? 1 : 0,
                                       .districtLevel = std::max(place.districtLevel, 1)});
}

District Room(int id, DistrictType type, Rect floor, std::uint32_t accent) {
    District district;
    district.id = id;
    district.type = type;
    district.floor = floor;
    district.accent = Color::Hex(accent);
    return district;
}

District Entrance() {
    District d = Room(6001, DistrictType::StationEntrance, Span(18, 63.5f, kKerb, 2), 0xE8804F);
    d.hasWalls = false;
    // The entrance needs at least one standing area, because its kind turns the first one to face
    // east.
    d.standing = {Span(22.6f, 23.4f, -1.6f, -0.4f)};
    // Two further pieces of ground north of the floor: a strip along the ticket centre's east
    // wall, then the car park. The lots are 10 wide, so at x = 70 and 80.5 they cover 65 to 75 and
    // 75.5 to 85.5, within the annex that ends at 86.
    d.annexes = {Span(58, 63.5f, 2, 12.8f), Span(58, 86, 12.8f, 20.5f)};
    AddMainBody(d, StationEntranceMainBody, Start::Open);
    Add(d, DropoffLane, kFacingSouth, {{45, -7.6f, kGiven}, {26, -7.6f, 3}});
    Add(d, TemporaryCarStation, kFacingEast, {{60.9f, -5.5f, 1}});
    Add(d, PorteCochere, kFacingEast, {{64, 3, 2}});
    Add(d, Parkinglot, kFacingSouth, {{70, 17.4f, 2}, {80.5f, 17.4f, 4}});
    Add(d, StationSign, kFacingSouth, {{36.5f, -2.4f, 1}});
    return d;
}

District TicketCenter() {
    District d = Room(7001, DistrictType::TicketCenter, Span(34, 58, 2, 16), 0x3E9BF0);
    d.doorways = {DoorwayAlongX(44, 52, 2), DoorwayAlongZ(58, 4, 8)};
    d.standing = {Span(43, 54, 4, 7.5f)};
    AddMainBody(d, TicketCenterMainBody, Start::Open);
    // Queues run south from the machines. The head is 0.95 from a machine's centre and six steps
    // of 0.85 follow, so the last place is at z = 15.1 - 0.95 - 5.1 = 9.05, clear of the standing
    // area that ends at 7.5.
    Add(d, TicketMachine, kFacingSouth,
        {{46, 15.1f, kGiven},
         {48.1f, 15.1f, 1},
         {50.2f, 15.1f, 2},
         {52.3f, 15.1f, 3},
         {54.4f, 15.1f, 4},
         {56.5f, 15.1f, 5}});
    Add(d, ConsultationDesk, kFacingEast, {{35.4f, 11, 1}, {35.4f, 4.2f, 3}});
    Add(d, ConsultationDeskLED, kFacingEast, {{34.7f, 7.6f, 1}});
    Add(d, ConsultationDeskLED, kFacingSouth, {{36.1f, 15.3f, 2}});
    return d;
}

District Security() {
    District d = Room(8001, DistrictType::SecurityCheckpoint, Span(32, 46, 16, 28), 0x5468D4);
    d.doorways = {DoorwayAlongX(38, 44, 16), DoorwayAlongX(32.6f, 45.4f, 28)};
    d.standing = {Span(35, 44.5f, 16.9f, 18.4f)};
    AddMainBody(d, SecurityCheckpointMainBody, Start::Open);
    Add(d, MetalDetector, kFacingSouth,
        {{40.7f, 23.4f, kGiven}, {37.3f, 23.4f, 1}, {44.1f, 23.4f, 2}, {33.9f, 23.4f, 4}});
    // Each scanner stands 0.6 east and 3.3 north of a detector, and comes at a later level than
    // that detector, or at level 1 beside the given one.
    Add(d, PortableScanner, kFacingEast, {{41.3f, 26.7f, 1}, {37.9f, 26.7f, 3}, {34.5f, 26.7f, 5}});
    return d;
}

District Hall() {
    District d = Room(9001, DistrictType::StationHall, Span(14, 46, 28, 50), 0x23B5A5);
    d.doorways = {DoorwayAlongX(22.5f, 37.5f, 50)};
    // The first two areas fill the aisle between the chairs. The inner columns, 3.6 wide at x =
    // 25.1 and 34.9, leave 26.9 to 33.1 open, and the areas take 28 to 32 of it.
    d.standing = {Span(28, 32, 33, 40), Span(28, 32, 40, 47), Span(19, 28, 45.6f, 47.4f), Span(32, 42, 45.6f, 47.4f)};
    AddMainBody(d, StationHallMainBody, Start::Open);
    Add(d, StationHallWaitingChairs, kFacingSouth,
        {{34.9f, 39, kGiven},
         {39.9f, 39, kGiven},
         {34.9f, 43.2f, 1},
         {39.9f, 43.2f, 1},
         {25.1f, 39, 2},
         {25.1f, 43.2f, 2},
         {25.1f, 34.8f, 3},
         {20.1f, 39, 3},
         {20.1f, 43.2f, 4},
         {20.1f, 34.8f, 5}});
    Add(d, StationHallLEDDisplay, kFacingSouth, {{40.3f, 49.3f, 1}, {17.4f, 49.3f, 3}});
    Add(d, VendingMachine, kFacingEast, {{14.9f, 43.6f, 1}, {14.9f, 45.3f, 2}, {14.9f, 47, 4}});
    Add(d, StationHallInformationDesk, kFacingSouth, {{37.4f, 34.8f, 2}});
    Add(d, Chargingstation, kFacingSouth, {{44.2f, 49.1f, 1}, {21.1f, 49.1f, 3}});
    Add(d, Chargingstation, kFacingEast, {{14.9f, 35.8f, 5}});
    return d;
}

District Boarding() {
    // The floor runs from the concourse to the far side of the last track's bed, so it contains
    // the platforms and grows with kPlatformCount.
    District d = Room(12001, DistrictType::BoardingArea,
                      {kConcourse.min, {kConcourse.max.x, TrackZ(kPlatformCount - 1) + kTrackBedWidth / 2}}, 0xF0544F);
    d.hasWalls = false;
    d.standing = {Span(16, 26, 52.5f, 55)};
    AddMainBody(d, BoardingArea, Start::Open);
    // The position is worked backwards: the facility goes where its local kHaltPosition falls on
    // this platform's halt point in the world. That holds only while yaw stays unset. Add would
    // not do here, since these places have a height and start at level 1 whatever their district
    // level.
    for (int i = 0; i < kPlatformCount; ++i)
        d.facilities.push_back({.id = d.facilities.back().id + 1,
                                .type = BoardingAreaPlatforma,
                                .position = Vector3(kHaltX, kRailTop, TrackZ(i)) - kHaltPosition,
                                .initLevel = 1,
                                .districtLevel = i + 1});
    return d;
}

// With no doorway and no standing area, the main body gets no points for passengers.
District ElectricRoom() {
    District d = Room(3001, DistrictType::ElectricRoom, Span(18, 32, 3.5f, 15.5f), 0xFFC233);
    AddMainBody(d, ElectricRoomMainBody, Start::Open);
    Add(d, ElectricRoomGenerator, kFacingSouth,
        {{20.8f, 13.4f, kGiven},
         {24.6f, 13.4f, 1},
         {20.8f, 9.8f, 2},
         {24.6f, 9.8f, 3},
         {20.8f, 6.2f, 4},
         {24.6f, 6.2f, 5}});
    Add(d, ElectricRoomBatteryPack, kFacingSouth, {{29, 13.8f, 1}, {29, 11.1f, 2}, {29, 8.4f, 3}, {29, 5.7f, 4}});
    return d;
}

District Supermarket() {
    District d = Room(5001, DistrictType::Supermarket, Span(46, 62, 28, 41), 0x4CC35A);
    d.doorways = {DoorwayAlongZ(46, 30, 34)};
    d.standing = {Span(46.9f, 48.3f, 30, 34.5f)};
    AddMainBody(d, SupermarketMainBody, Start::Plot);
    // Five places lead east from x = 50 + 1.4 = 51.4 to 54.8, short of the frozen foods, whose
    // west side is at 58.8 - 1.2 = 57.6.
    Add(d, SupermarketCheckoutCounter, kFacingEast, {{50, 33.2f, kGiven}, {50, 29.9f, 3}});
    Add(d, SupermarketSnackRacks, kFacingSouth, {{50.6f, 36.9f, kGiven}, {54.6f, 36.9f, 2}, {58.6f, 36.9f, 4}});
    Add(d, SupermarketBeverageFreezer, kFacingSouth, {{48.2f, 40.15f, 1}, {50.7f, 40.15f, 3}});
    Add(d, SupermarketBreadRacks, kFacingSouth, {{53.8f, 40.1f, 1}, {56.3f, 40.1f, 4}});
    Add(d, SupermarketFrozenFoods, kFacingSouth, {{58.8f, 33.7f, 2}, {58.8f, 30.6f, 5}});
    Add(d, SupermarketSouvenirRacks, kFacingSouth, {{59.6f, 40.1f, 3}});
    return d;
}

District Restroom() {
    District d = Room(4001, DistrictType::Restroom, Span(14, 24, 17, 28), 0x4FC6E8);
    d.doorways = {DoorwayAlongX(20.6f, 23.4f, 28)};
    d.standing = {Span(21, 23, 25, 27)};
    AddMainBody(d, RestroomMainBody, Start::Plot);
    // Facing east, a block takes up 2.8 along z, so the pitch of 2.9 leaves 0.1 between blocks.
    Add(d, RestroomToilet, kFacingEast, {{15.3f, 24.8f, kGiven}, {15.3f, 21.9f, 2}, {15.3f, 19, 4}});
    Add(d, RestroomWashbasin, kFacingSouth, {{18.6f, 27.25f, kGiven}});
    Add(d, RestroomWashbasin, kFacingEast, {{20.2f, 22.2f, 3}});
    Add(d, RestroomAirHandDryer, kFacingEast, {{20.2f, 20.5f, 1}, {20.2f, 19.3f, 5}});
    Add(d, RestroomPaperTowels, kFacingEast, {{20.2f, 23.8f, 2}});
    return d;
}

District Bookstore() {
    District d = Room(2001, DistrictType::Bookstore, Span(0, 14, 24, 36), 0x9B5CF0);
    d.doorways = {DoorwayAlongZ(14, 30, 33.5f)};
    d.standing = {Span(10.5f, 13, 29.5f, 33)};
    AddMainBody(d, BookstoreMainBody, Start::Plot);
    Add(d, BookstoreCheckoutCounter, kFacingEast, {{4, 26.4f, kGiven}});
    Add(d, BookstoreBookshelf, kFacingSouth,
        {{8.2f, 35.25f, kGiven}, {5.6f, 35.25f, 1}, {3, 35.25f, 2}, {10.8f, 35.25f, 3}});
    Add(d, BookstoreBookshelf, kFacingEast, {{0.75f, 32.4f, 4}, {0.75f, 29.8f, 5}});
    Add(d, BookstoreGroceriesrack, kFacingSouth, {{8, 31.2f, 1}, {4.6f, 31.2f, 3}});
    return d;
}

District Cafeteria() {
    // The main body's id is (1001 - 1) * 10 + 1 = 10001, which is also the coffee house's district
    // id. District ids and facility ids must therefore be looked up separately.
    District d = Room(1001, DistrictType::Cafeteria, Span(-4, 14, 36, 50), 0xFF8A3D);
    d.doorways = {DoorwayAlongZ(14, 38, 42)};
    d.standing = {Span(10, 13, 38.5f, 42)};
    AddMainBody(d, CafeterialMainBody, Start::Plot);
    Add(d, CafeteriaCheckoutCounter, kFacingSouth, {{8, 48.7f, kGiven}, {11.4f, 48.7f, 3}});
    Add(d, CafeteriaSelfService, kFacingSouth, {{3.4f, 49, kGiven}, {-0.8f, 49, 2}});
    // The pitch of 3.4 both ways leaves aisles of 1.2 between tables in x and 1.0 in z, as a table
    // is 2.2 by 2.4.
    Add(d, CafeteriaDiningTable, kFacingSouth,
        {{6.6f, 42.6f, kGiven},
         {3.2f, 42.6f, 1},
         {6.6f, 39.2f, 2},
         {3.2f, 39.2f, 3},
         {-0.2f, 42.6f, 4},
         {-0.2f, 39.2f, 5}});
    Add(d, CafeteriaWashbasin, kFacingEast, {{-3.25f, 45.6f, 1}});
    return d;
}

District Coffee() {
    District d = Room(10001, DistrictType::CoffeeHouse, Span(46, 60, 41, 53), 0xB0703C);
    d.doorways = {DoorwayAlongZ(46, 43.5f, 47)};
    d.standing = {Span(46.9f, 48.4f, 43.7f, 46.8f)};
    AddMainBody(d, CoffeeHouse, Start::Plot);
    Add(d, CoffeeHouseCheckoutCounter, kFacingSouth, {{48.8f, 51.7f, kGiven}, {52, 51.7f, 3}});
    Add(d, CoffeeHouseTeapoy, kFacingSouth, {{50.6f, 44.6f, kGiven}});
    Add(d, CoffeeHouseTeapoy, kFacingEast, {{54.4f, 48.2f, 2}});
    Add(d, Workingtable, kFacingSouth, {{54, 44.4f, 1}, {57.7f, 44.4f, 4}});
    Add(d, CoffeeHouseCarSea, kFacingSouth, {{57.8f, 51.5f, 2}, {57.8f, 48, 5}});
    return d;
}

District Smoking() {
    District d = Room(11001, DistrictType::SmokingRoom, Span(24, 32, 17, 28), 0xC2557A);
    d.doorways = {DoorwayAlongX(28.6f, 31.3f, 28)};
    d.standing = {Span(28.8f, 31, 25, 27)};
    AddMainBody(d, SmokingRoom, Start::Plot);
    Add(d, CigaretteLighter, kFacingSouth, {{28.8f, 22.6f, kGiven}, {28.8f, 19.6f, 3}});
    Add(d, SmokingRoomCouch, kFacingEast, {{24.95f, 23.6f, 1}, {24.95f, 20.2f, 4}});
    Add(d, SmokingRoomAirPurifier, kFacingSouth, {{25.1f, 27.2f, 2}, {26.9f, 27.2f, 5}});
    return d;
}

}  // namespace

std::span<const District> Districts() {
    // Built on the first call and kept until the program ends, so references into it stay valid
    // and facilities can be told apart by address. The functions above must not call Districts
    // themselves, as the list would still be under construction.
    static const District all[] = {Entrance(),    TicketCenter(), Security(),  Hall(),      Boarding(), ElectricRoom(),
                                   Supermarket(), Restroom(),     Bookstore(), Cafeteria(), Coffee(),   Smoking()};
    return all;
}

}  // namespace Content::Plan
