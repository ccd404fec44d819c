/*
 * Describes each type of facility once: its footprint, where passengers stand, sit or queue, and
 * how it behaves. Furniture is written out by hand through the Describe builder, while the
 * platform and the main bodies are derived from the districts, so the plan of districts has to be
 * available first. Coordinates are local to the facility, with the front towards +z, and the
 * facility's position and yaw carry them into the world. Kinds builds the list once, and KindOf
 * searches it by type.
 */
#include "content/plan/Kinds.h"

#include "content/common/Bake.h"
#include "content/plan/Site.h"

namespace Content::Plan {
namespace {

using enum FacilityType;

/// From a facility's front to the middle of whoever stands at it.
constexpr float kReach = 0.5f;
// The distance between the middles of two passengers in a queue.
constexpr float kQueueStep = 0.85f;

/// Describes a kind in one sentence. It starts as a solid block that nobody visits.
class Describe {
public:
    Describe(FacilityType type, float width, float depth, float height) {
        kind.type = type;
        kind.footprint = Around({0, 0}, {width, depth});
        kind.height = height;
        // The whole footprint is solid at first. A kind whose places lie inside its footprint has
        // to replace this through Cuts.
        kind.cuts = {kind.footprint};
    }
    // Returns a copy, which lets a chain of calls on a temporary end as an element of a list of
    // kinds.
    operator Kind() const { return kind; }

    /// Places side by side before the front.
    Describe& Serves(int count, std::string_view clip = "Idle") {
        // Splits the front into equal parts and puts a place at the middle of each. With a width
        // of 3.6 and three places the step is 1.2, which gives x = -1.2, 0 and 1.2. Yaw 180 turns
        // them towards the facility.
        const float step = kind.footprint.Width() / static_cast<float>(count);
        for (int i = 0; i < count; ++i)
            kind.points.push_back({{kind.footprint.min.x + step * (static_cast<float>(i) + 0.5f), 0, Front()}, 180});
        kind.clip = clip;
        return *this;
    }
    Describe& Places(std::string_view clip, std::vector<Spot> spots) {
        // Replaces the points set so far, whereas Seats adds to them, so that several rows can be
        // chained.
        kind.points = std::move(spots);
        kind.clip = clip;
        return *this;
    }
    /// A row of seats at depth `z` that all look one way.
    Describe& Seats(std::string_view clip, std::initializer_list<float> xs, float z, float yaw) {
        for (float x : xs) kind.points.push_back({{x, 0, z}, yaw});
        kind.clip = clip;
        return *this;
    }
    Describe& Queue(int length) { return Queue(length, {0, Front()}); }
    Describe& Queue(int length, Vector2 head) {
        kind.pointType = PointType::Queue;
        // The head comes first and each later place is 0.85 farther out along +z. For a checkout
        // 1.8 deep the head is at 0.9 + 0.5 = 1.4 and the fifth place at 4.8.
        for (int i = 0; i < length; ++i)
            kind.points.push_back({{head.x, 0, head.y + kQueueStep * static_cast<float>(i)}, 180});
        return *this;
    }
    /// Passengers get out at depth `z`, with the road before them.
    Describe& Entrance(VehicleType vehicle, float z) {
        kind.pointType = PointType::Area;
        // One area takes the place of any earlier points. Its depth may be negative, as for a
        // porch where the car stops under the roof.
        kind.points = {{{0, 0, z}, 180, {1.2f, 0.4f}}};
        kind.vehicle = vehicle;
        kind.givesUpBy = RouteType::Entrance;
        return *this;
    }
    // Takes the place of the solid block rather than adding to it; an empty list leaves nothing
    // solid.
    Describe& Cuts(std::vector<Rect> cuts) { return Set(kind.cuts, std::move(cuts)); }
    Describe& Staff(float x, float z, float yaw = 0) { return Set(kind.staff, {{{x, 0, z}, yaw}}); }
    Describe& Doors(std::vector<Spot> doors) { return Set(kind.doors, std::move(doors)); }
    Describe& Effect(std::string_view effect) { return Set(kind.effect, effect); }
    Describe& Timed() { return Set(kind.showsCountdown, true); }
    Describe& Boards() { return Set(kind.canBoard, true); }

private:
    // T is deduced from the field alone, because type_identity_t keeps the value out of the
    // deduction. That is what allows a braced list, as in Staff, to be passed as the value.
    template <class T>
    Describe& Set(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        return *this;
    }
    float Front() const { return kind.footprint.max.y + kReach; }

    Kind kind;
};

// Where seats lie inside a footprint, the cuts must leave them free. A dining table is 2.4 deep
// but is cut only from z = -0.45 to 0.45, and its seats at -0.85 and 0.85 stay 0.4 clear. Order
// does not matter here, since kinds are found by type.
std::vector<Kind> Furniture() {
    return {
        Describe(DropoffLane, 6, 1.8f, 2.9f).Entrance(VehicleType::Bus, 2.4f),
        Describe(TemporaryCarStation, 4, 1.4f, 2.9f).Entrance(VehicleType::Car, 1.8f),
        // Cars stop under the front half of its roof, so it stands on two columns at the back.
        Describe(PorteCochere, 7, 6, 4)
            .Entrance(VehicleType::Car, -1.3f)
            .Cuts({Around({-3, -2.5f}, {0.8f, 0.8f}), Around({3, -2.5f}, {0.8f, 0.8f})}),
        Describe(Parkinglot, 10, 5.5f, 3).Entrance(VehicleType::Car, 3.6f),
        Describe(StationSign, 7, 1.2f, 3.4f),

        Describe(TicketMachine, 1.3f, 0.9f, 2.2f).Queue(7),
        Describe(ConsultationDesk, 3, 2, 2.4f).Queue(5).Staff(0, -0.4f),
        Describe(ConsultationDeskLED, 3, 0.6f, 3),

        // The luggage belt is on the -x side; passengers go through the arch at x = 0.55, z = 0.
        Describe(MetalDetector, 2.8f, 3.6f, 2.6f)
            .Queue(5, {0.55f, 0.9f})
            .Cuts({Span(-1.4f, -0.3f, -1.8f, 1.8f), Span(1.3f, 1.4f, -0.3f, 0.3f)})
            .Staff(-0.8f, -1.45f, 90),
        Describe(PortableScanner, 1.6f, 1, 1.6f).Serves(1).Staff(0.35f, 0).Timed(),

        // Two rows, back to back.
        Describe(StationHallWaitingChairs, 3.6f, 1.8f, 1.2f)
            .Seats("Sit", {-1.35f, -0.45f, 0.45f, 1.35f}, 0.5f, 0)
            .Seats("Sit", {-1.35f, -0.45f, 0.45f, 1.35f}, -0.5f, 180)
            .Cuts({Span(-1.8f, 1.8f, -0.2f, 0.2f)})
            .Boards(),
        Describe(StationHallLEDDisplay, 4.4f, 0.6f, 3.6f),
        Describe(VendingMachine, 1.4f, 1, 2.2f).Serves(1).Boards(),
        Describe(StationHallInformationDesk, 3.4f, 2.2f, 2.6f).Serves(3).Staff(0, -0.3f).Boards(),
        Describe(Chargingstation, 1.8f, 0.8f, 2).Serves(2).Boards(),

        Describe(ElectricRoomGenerator, 2.8f, 1.9f, 2.2f),
        Describe(ElectricRoomBatteryPack, 2.2f, 1.2f, 1.8f),

        Describe(SupermarketCheckoutCounter, 2.6f, 1.8f, 2).Queue(5).Staff(0, -0.45f),
        Describe(SupermarketFrozenFoods, 2.4f, 1.2f, 1.3f).Serves(2),
        Describe(SupermarketBeverageFreezer, 2.2f, 0.9f, 2.2f).Serves(2),
        Describe(SupermarketSnackRacks, 2.6f, 0.9f, 1.7f).Serves(2),
        Describe(SupermarketBreadRacks, 2.2f, 1, 2).Serves(2),
        Describe(SupermarketSouvenirRacks, 2.4f, 1, 2.2f).Serves(2),

        // Two cubicles.
        Describe(RestroomToilet, 2.8f, 1.9f, 1.9f)
            .Seats("Sit", {-0.7f, 0.7f}, -0.2f, 0)
            .Cuts({Span(-1.4f, 1.4f, -0.95f, -0.6f), Span(-1.4f, -1.3f, -0.6f, 0.95f),
                   Span(-0.05f, 0.05f, -0.6f, 0.95f), Span(1.3f, 1.4f, -0.6f, 0.95f)})
            .Doors({{{-1.25f, 0, 0.9f}}, {{0.15f, 0, 0.9f}}})
            .Timed(),
        Describe(RestroomWashbasin, 1.8f, 0.7f, 2).Serves(2, "Wash").Effect("Water"),
        Describe(RestroomAirHandDryer, 0.9f, 0.6f, 1.7f).Serves(1, "Wash"),
        Describe(RestroomPaperTowels, 0.9f, 0.6f, 1.7f).Serves(1, "Wash"),

        Describe(BookstoreCheckoutCounter, 2.6f, 1.8f, 2).Queue(6).Staff(0, -0.45f),
        Describe(BookstoreBookshelf, 2.4f, 0.7f, 2.3f).Serves(2),
        Describe(BookstoreGroceriesrack, 2, 1, 1.5f).Serves(2),

        Describe(CafeteriaCheckoutCounter, 2.6f, 1.8f, 2).Queue(4).Staff(0, -0.45f),
        Describe(CafeteriaSelfService, 3.6f, 1.2f, 2).Serves(3),
        Describe(CafeteriaDiningTable, 2.2f, 2.4f, 1.3f)
            .Seats("Eat", {-0.5f, 0.5f}, -0.85f, 0)
            .Seats("Eat", {-0.5f, 0.5f}, 0.85f, 180)
            .Cuts({Span(-1, 1, -0.45f, 0.45f)})
            .Effect("Steam")
            .Timed(),
        Describe(CafeteriaWashbasin, 1.8f, 0.7f, 2).Serves(2, "Wash").Effect("Water"),

        Describe(CoffeeHouseCheckoutCounter, 2.8f, 1.8f, 2.2f).Queue(4).Staff(0, -0.45f),
        // A long table with three seats behind it.
        Describe(Workingtable, 2.8f, 1.6f, 1.4f)
            .Seats("Sit", {-0.9f, 0, 0.9f}, -0.45f, 0)
            .Cuts({Span(-1.4f, 1.4f, 0, 0.8f)}),
        // A booth: two benches that face each other across a table.
        Describe(CoffeeHouseCarSea, 2.8f, 2, 1.4f)
            .Seats("Eat", {-0.85f}, -0.45f, 90)
            .Seats("Eat", {-0.85f}, 0.45f, 90)
            .Seats("Eat", {0.85f}, -0.45f, 270)
            .Seats("Eat", {0.85f}, 0.45f, 270)
            .Cuts({Span(-0.4f, 0.4f, -0.9f, 0.9f)})
            .Effect("Steam"),
        // A small round table between two armchairs.
        Describe(CoffeeHouseTeapoy, 2.4f, 1.1f, 1.2f)
            .Places("Eat", {{{-0.8f, 0, 0}, 90}, {{0.8f, 0, 0}, 270}})
            .Cuts({Around({0, 0}, {0.7f, 0.7f})})
            .Effect("Steam"),

        Describe(CigaretteLighter, 0.8f, 0.8f, 1.5f)
            .Places("SmokeStand", {{{0, 0, 0.95f}, 180}, {{-0.95f, 0, 0}, 90}, {{0.95f, 0, 0}, 270}})
            .Effect("Smoke"),
        Describe(SmokingRoomCouch, 2.7f, 1.1f, 1.2f)
            .Seats("SmokeSit", {-0.8f, 0, 0.8f}, 0.15f, 0)
            .Cuts({Span(-1.35f, 1.35f, -0.55f, -0.2f)})
            .Effect("Smoke"),
        Describe(SmokingRoomAirPurifier, 1, 0.8f, 2),
    };
}

/// Its origin lies far from its deck, since trains run at a fixed depth in its space.
Kind Platform() {
    // Index 0 is the main body, so index 1 is the first platform. All platforms share this one
    // kind, measured on the first.
    const Vector2 origin = FromAbove(DistrictOf(DistrictType::BoardingArea).facilities[1].position);
    const Rect deck = PlatformDeck(0);
    // Zero width and depth are placeholders until the deck's own rectangle is known.
    Kind kind = Describe(BoardingAreaPlatforma, 0, 0, 4.5f).Cuts({});
    // Subtracting the position is enough to make the deck local, because platforms are not turned.
    kind.footprint = {deck.min - origin, deck.max - origin};
    kind.pointType = PointType::Area;
    // The deck's north side, where the train stands.
    const float edge = kind.footprint.max.y;
    for (float x : kTrainDoorsX) {
        // Subtracting kRailTop cancels the rail height included in the facility's position. The
        // waiting area is 1.1 deep around edge - 1.3, so it ends 0.75 short of the edge. Point and
        // door are added together, so both lists follow the same order.
        kind.points.push_back({{x, -kRailTop, edge - 1.3f}, 0, {5, 1.1f}});
        // Just inside the train, so that passengers are seen to step in and out.
        kind.doors.push_back({{x, -kRailTop, edge + 0.45f}, 180});
    }
    // Each bench takes the strip from 0.4 to 1.1 in from the back of the deck.
    for (float x : kPlatformBenchesX) kind.cuts.push_back(Around({x, kind.footprint.min.y + 0.75f}, {3.2f, 0.7f}));
    return kind;
}

Kind MainBodyOf(const District& district) {
    // The footprint is the whole floor, so the cuts are emptied; otherwise the entire room would
    // be solid.
    Kind kind = Describe(district.MainBody().type, district.floor.Width(), district.floor.Height(), 6).Cuts({});
    kind.pointType = PointType::Area;
    for (const Rect& area : district.standing)
        kind.points.push_back({OnGround(area.Center() - district.floor.Center()), 0, area.Size()});
    switch (district.type) {
        case DistrictType::StationEntrance:
            kind.vehicle = VehicleType::Subway;
            kind.points.front().yaw = 90;
            // A size is given along the spot's own axes. The area of 0.8 by 1.2 is stored as 1.2
            // by 0.8, and the turn of 90 degrees brings it back to the same ground.
            std::swap(kind.points.front().size.x, kind.points.front().size.y);
            // The entrance shares givesUpBy with the two districts below.
            [[fallthrough]];
        case DistrictType::TicketCenter:
        case DistrictType::SecurityCheckpoint: kind.givesUpBy = RouteType::Entrance; break;
        case DistrictType::StationHall:
            kind.givesUpBy = RouteType::Hall;
            kind.canBoard = true;
            break;
        case DistrictType::BoardingArea:
        case DistrictType::ElectricRoom: break;
        // The remaining districts are the rooms that start as plots. A new district type also
        // lands here unless it gets a case of its own.
        default: kind.admitsByPlaces = true;
    }
    return kind;
}

// Must not call Kinds or KindOf, since it runs while their list is still being built.
std::vector<Kind> AllKinds() {
    std::vector<Kind> kinds = Furniture();
    kinds.push_back(Platform());
    for (const District& district : Districts()) kinds.push_back(MainBodyOf(district));
    return kinds;
}

}  // namespace

std::span<const Kind> Kinds() {
    // The list does not change after the first call, so the references that KindOf returns stay
    // valid.
    static const std::vector<Kind> all = AllKinds();
    return all;
}

const Kind& KindOf(FacilityType type) {
    for (const Kind& kind : Kinds())
        if (kind.type == type) return kind;
    // A type that occurs in a district but has no description ends the bake here, with its name in
    // the message.
    throw BakeError("the plan has no facility kind " + std::string(NameOf(type)));
}

std::string ControllerPath(FacilityType type) {
    return "Facilities/" + std::string(NameOf(type));
}

}  // namespace Content::Plan
