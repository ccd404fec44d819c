/*
 * Lays out the streets as rectangles and paints them: asphalt, pavements, markings, the station
 * driveway and kerbs. Streets supplies the list, and Roads works through it by subtracting
 * rectangles, so that surfaces at one level don't overlap and markings break at junctions. The
 * order of the list matters, since its first entry is treated as the main road and earlier streets
 * claim shared ground. StationGrounds derives the plot between the streets and the first track
 * from the same constants.
 */
#include "content/station/Props.h"
#include "content/station/Town.h"

namespace Content::Station {
namespace {

using namespace Plan;

constexpr Paint kMarking = kSnow.Shaded(0.94f).Glowing(0.15f);
constexpr float kStreetWidth = 7;
constexpr float kWestStreet = -38, kEastStreet = 97;
/// The side streets stop short of the railway.
constexpr float kNorthStreet = 46;

Rect NorthSouth(float x, float south, float north) {
    return Span(x - kStreetWidth / 2, x + kStreetWidth / 2, south, north);
}
Rect EastWest(float z, float west, float east) {
    return Span(west, east, z - kStreetWidth / 2, z + kStreetWidth / 2);
}

// Cuts the gaps out of the line first and spaces dashes afresh in each stretch that is left.
// Stretches of 3 or less stay blank, as they would hold a stray dash.
void Dashes(const Sketch& s, const Rect& line, const std::vector<Rect>& gaps, Paint paint) {
    for (const Rect& stretch : Without({line}, gaps))
        if (LengthOf(stretch) > 3)
            for (Sketch dash : Spread(Along(s, stretch), LengthOf(stretch), 4)) dash.Tile({2, 0.2f}, paint);
}

// Stripes are spread along the longer side, the way people walk, so a crossing must be longer than
// it is wide.
void Zebra(const Sketch& s, const Rect& crossing) {
    const float width = std::min(crossing.Width(), crossing.Height());
    for (Sketch stripe : Spread(Along(s, crossing), LengthOf(crossing), 1.2f)) stripe.Tile({0.62f, width}, kMarking);
}

/// Points toward +z.
void Arrow(const Sketch& s) {
    s.Patch(Symmetric({{0.13f, -1.2f}, {0.13f, 0.2f}, {0.5f, 0.2f}, {0.01f, 1.2f}}), kMarking);
}

void MainRoadMarkings(const Sketch& s, const std::vector<Rect>& sideStreets) {
    const auto line = [](float z, float width) {
        return Span(kScenery.min.x, kScenery.max.x, z - width / 2, z + width / 2);
    };
    const Rect crossings[] = {Span(34, 37.5f, kFarKerb, kKerb), Span(-4, -0.5f, kFarKerb, kKerb)};
    std::vector<Rect> gaps;
    for (const Rect& street : sideStreets) gaps.push_back(Plan::Grown(street, 0.5f));
    for (const Rect& crossing : crossings) {
        Zebra(s, crossing);
        gaps.push_back(Plan::Grown(crossing, 1));
    }
    Dashes(s, line(kKerb - kLaneWidth, 0.2f), gaps, kMarking);
    // Two lines of 0.14 set 0.17 either side of the middle, which leaves 0.2 of bare road between
    // them.
    for (float offset : {-0.17f, 0.17f})
        Fill(s, Without({line(kKerb - 2 * kLaneWidth + offset, 0.14f)}, gaps), kYellow);
    for (float x : {-20, 14, 60, 104}) {
        // The lanes nearer the station run west and the farther ones east, on either side of the
        // yellow lines.
        Arrow(s.At(x, 0, kKerb - 1.5f * kLaneWidth).Turned(-90));
        Arrow(s.At(x - 6, 0, kKerb - 2.5f * kLaneWidth).Turned(90));
    }
    for (const Facility& stop : DistrictOf(DistrictType::StationEntrance).facilities) {
        if (stop.type != FacilityType::DropoffLane) continue;
        const Rect bay = Around({stop.position.x, kKerb - kLaneWidth / 2}, {11, 3.1f});
        Fill(s, bay, kAsphalt.Mixed(kBrick, 0.4f));
        Border(s.Over(), bay, 0.16f, kYellow);
        FacingSouth(At(s, bay.Center())).Pitched(-90).Over().Lettering("BUS", 1.6f, kYellow);
    }
}

void Driveway(const Sketch& s) {
    const Sketch paint = s.Up(kStreetLevel).Over();
    Fill(s.Up(kStreetLevel), Without({kDriveway}, std::array{kDrivewayIsland}), kAsphalt);
    Dashes(paint, Around({kDriveway.min.x + 3.3f, -2}, {0.2f, 16}), {}, kMarking);
    Dashes(paint, Around({77, kDriveway.max.y - 3}, {14, 0.2f}), {}, kMarking);
    // The three arrows lead round the island: north on its east side, west along its north side,
    // south on its west side.
    Arrow(paint.At(kDriveway.max.x - 2, 0, -4));
    Arrow(paint.At(77, 0, kDrivewayIsland.max.y + 1.5f).Turned(-90));
    Arrow(paint.At(kDrivewayIsland.min.x - 1.6f, 0, -8).Turned(180));
}

/// The edge stones round all asphalt near the station.
void Kerbs(const Sketch& s, const std::vector<Rect>& asphalt) {
    std::vector<Rect> kerbs;
    // Widens each piece by 0.28 and takes away all asphalt, its own included. Just the outer rim
    // remains, and no kerb crosses a junction.
    for (const Rect& street : asphalt)
        std::ranges::copy(Without({Plan::Grown(street, 0.28f)}, asphalt), std::back_inserter(kerbs));
    for (const Rect& kerb : kerbs) Block(s.Up(kStreetLevel), kerb, 0.14f, kSilver.Mixed(kWall, 0.5f));
}

}  // namespace

std::vector<Rect> Streets() {
    const float south = kScenery.min.y, north = kNorthStreet + kStreetWidth / 2;
    // Must stay first: Roads gives entry 0 the main road's markings.
    std::vector<Rect> streets{Span(kScenery.min.x, kScenery.max.x, kFarKerb, kKerb)};
    for (float x : {-88.0f, kWestStreet, kEastStreet, 147.0f}) streets.push_back(NorthSouth(x, south, north));
    for (float x : {7, 52}) streets.push_back(NorthSouth(x, south, kFarKerb));
    for (float z : {-58, -96}) streets.push_back(EastWest(z, kScenery.min.x, kScenery.max.x));
    streets.push_back(EastWest(kNorthStreet, kScenery.min.x, kWestStreet));
    streets.push_back(EastWest(kNorthStreet, kEastStreet, kScenery.max.x));
    return streets;
}

Rect StationGrounds() {
    const float margin = kStreetWidth / 2 + kPavementWidth;
    return Span(kWestStreet + margin, kEastStreet - margin, kKerb + kPavementWidth, TrackZ(0) - kTrackBedWidth / 2);
}

void Roads(Sketch s) {
    const std::vector<Rect> streets = Streets();
    const Sketch road = s.Up(kStreetLevel);
    std::vector<Rect> asphalt = Without({kDriveway}, std::array{kDrivewayIsland});
    asphalt.insert(asphalt.end(), streets.begin(), streets.end());

    // Ground that pavement may not take. Each street adds its own widened outline once its
    // pavement is laid, so neighbouring pavements don't overlap at corners.
    std::vector<Rect> covered = asphalt;
    covered.push_back(DistrictOf(DistrictType::StationEntrance).floor);
    for (const Rect& street : streets) {
        for (const Rect& pavement : Without({Plan::Grown(street, kPavementWidth)}, covered)) {
            Fill(road.Over(), pavement, kPaving);
            if (LengthOf(pavement) > 6)
                for (Sketch joint : Spread(Along(road.Over(2), pavement), LengthOf(pavement), 2.4f))
                    joint.Tile({0.07f, std::min(pavement.Width(), pavement.Height())}, kStone);
        }
        covered.push_back(Plan::Grown(street, kPavementWidth));
    }

    for (std::size_t i = 0; i < streets.size(); ++i) {
        // Leaves out what earlier streets have painted, so a junction gets asphalt once.
        Fill(road, Without({streets[i]}, std::span(streets).first(i)), kAsphalt);
        std::vector<Rect> others = streets;
        // The street itself has to go, or its own rectangle would blank out its whole centre line.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        if (i == 0) {
            MainRoadMarkings(road.Over(), others);
            continue;
        }
        // Stops the dashes 4 short of a junction. The crossings fit in that space: the southern
        // one covers 0.6 to 3 from the far kerb, the northern one 0.4 to 2.8 from the near kerb.
        for (Rect& other : others) other = Plan::Grown(other, 4);
        const Rect& street = streets[i];
        const bool northSouth = street.Height() > street.Width();
        Dashes(road.Over(),
               Around(street.Center(), northSouth ? Vector2(0.2f, street.Height()) : Vector2(street.Width(), 0.2f)),
               others, kMarking);
        for (float z : {kFarKerb - 1.8f, kKerb + 1.6f})
            if (northSouth && street.max.y > z)
                Zebra(road.Over(), Around({street.Center().x, z}, {kStreetWidth - 0.6f, 2.4f}));
    }
    Driveway(s);
    Kerbs(s, asphalt);
}

}  // namespace Content::Station
