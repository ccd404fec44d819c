/*
 * Draws the fittings of the restroom and the smoking room, with two washbasins that share one
 * drawing and differ in accent colour. ComfortFacilities pairs the drawings with the game's types.
 * Most parts vary with the Look, by Pick or by Better and Splendid, and small ones are marked Fine
 * so that the coarse model goes without them. Cubicles is tied to the floor plan: it reads the
 * places of its seats and doors from Plan and makes the doors separate children. The hand dryer
 * and the towels both hang on TiledStand and are placed from the sketch it returns.
 */
#include <fmt/format.h>

#include "content/models/Emblems.h"
#include "content/models/facilities/Furnishings.h"
#include "content/plan/Kinds.h"

// The restroom and the smoking room.
namespace Content {
namespace {

using namespace Palette;

void Lavatory(Sketch s, Look look) {
    // The bowl and its water are stretched by the same 1.2 along z; changing one alone would leave
    // a gap or let the water stick out.
    s.Scaled({1, 1, 1.2}).Lathe({{0.17, 0}, {0.15, 0.18}, {0.28, 0.44}}, kSnow);
    s.Up(0.44).Scaled({1, 1, 1.2}).Patch(Circle(0.17f, 6), kWater);
    s.At(0, 0.3, -0.48).Box({0.56, 0.62, 0.26}, kSnow, 0.05f);
    s.Fine().At(0, 0.92, -0.48).Tile({0.14, 0.1}, look.Trim());
    s.Fine().At(0.48, 0.7, -0.2).Rolled(-90).Cylinder(0.1f, 0.16f, kSnow, 6);
}

// The origin of `hinge` is the axis of the door. The leaf is set off by 0.55, so it spans x from
// 0.01 to 1.09, and turning the sketch swings it like a door.
void CubicleDoor(Sketch hinge, Look look, Paint paint, float height) {
    const Sketch leaf = hinge.At(0.55, 0.15, 0);
    const float rise = look.Pick(0.0, 0.1, 0.22);
    // `rise` lowers the outer corners: at 0 the top is flat, at 0.22 it has sloping shoulders. The
    // leaf begins at 0.15 and is `height` - 0.25 tall, so it ends at `height` - 0.1, level with
    // the partitions.
    leaf.Extrude(Symmetric({{0.54, 0}, {0.54, height - 0.25 - rise}, {0.25, height - 0.25}}), 0.06f, paint);
    for (Sketch face : leaf.FrontAndBack()) {
        const Sketch figure = face.At(0, height * 0.5f, 0.03);
        const Paint mark = look.Splendid() ? kGold : kSnow;
        figure.Up(0.2).Disc(0.08f, mark, 6);
        figure.Decal(Symmetric({{0.13, -0.22}, {0.07, 0.1}}), mark);
        face.At(0.42, 0.65, 0.03).Disc(0.055f, look.Splendid() ? kGold : kSlate, 5);
    }
}

void Cubicles(Sketch s, Look look) {
    const Paint wall = look.Pick(kSilver, kSnow, kWall), door = look.Pick(kPaleWood, kTeal, kDarkWood);
    const float height = look.Pick(1.45, 1.6, 1.7);
    s.Over(2).Tile({2.75, 1.85}, look.Pick(kSteel, kSky, kNavy));
    s.At(0, 0, -0.89).Box({2.8, height + 0.08, 0.12}, look.Pick(kSilver, kGlass, kNavy));
    s.OnlyIf(look.Better()).At(0, 1.25, -0.83).Panel({2.7, 0.14}, look.Splendid() ? kGold : kBlue);
    // Three partitions at x = -1.35, 0 and 1.35 make two cubicles.
    for (Sketch partition : s.Row(3, {1.35, 0, 0})) {
        partition.Box({0.08, height - 0.1, 1.7}, wall);
        partition.Fine().At(0, 0, 0.88).Box({0.13, height, 0.13}, look.Trim());
        partition.Fine()
            .OnlyIf(look.Better())
            .Up(height - 0.1f)
            .Box({0.11, 0.05, 1.66}, look.Splendid() ? kGold : kTeal);
        partition.Fine().OnlyIf(look.Splendid()).At(0, height + 0.09f, 0.88).Ball(0.11f, kLamplight, 5);
    }
    // Seats and hinges come from the plan instead of being repeated here, so the model follows
    // when the plan moves them. The partitions above have fixed places and do not. The doors are
    // named in the order of the plan, from Door0 on, so reordering them there changes which door
    // bears which name.
    const Plan::Kind& kind = Plan::KindOf(Plan::FacilityType::RestroomToilet);
    for (const Plan::Spot& seat : kind.points) Lavatory(s.At(seat.position), look);
    // The game goes on showing these doors beside the coarse model.
    for (int i = 0; const Plan::Spot& hinge : kind.doors)
        CubicleDoor(s.OnlyIf(s.IsFullDetail()).At(hinge.position).Child(fmt::format("Door{}", i++)), look, door,
                    height);
}

void Washbasins(Sketch s, Look look, Paint accent) {
    s.Shadow({1.6, 0.55});
    const float height = look.Pick(1.6, 1.85, 1.95);
    s.At(0, 0, -0.3).Box({1.8, height, 0.1}, look.Pick(kWall, accent.Mixed(kSnow, 0.45f), kNavy));
    if (look.Better())
        Counter(s.At(0, 0, 0.05), {1.8, 0.72, 0.6}, look.Splendid() ? kDarkWood : accent, kWall);
    else
        s.At(0, 0.95, -0.25).Panel({1.8, 0.14}, accent);
    // With a better look the bowls stand on the counter at 0.72; the plain ones have a pedestal
    // each, 0.66 high.
    for (Sketch place : s.Row(2, {0.9, 0, 0})) {
        place.OnlyIf(!look.Better()).Cone(0.14f, 0.09f, 0.66f, kSnow, 6);
        const Sketch bowl = place.At(0, look.Better() ? 0.72 : 0.66, 0.07).Scaled({1.2, 1, 0.95});
        bowl.Cone(0.17f, 0.27f, 0.15f, look.Splendid() ? kGold : kSnow);
        bowl.Up(0.15).Patch(Circle(0.2f, s.IsCoarse() ? 4 : 8), kWater);
        place.Fine()
            .At(0, 0.8, -0.22)
            .Profile({{-0.03, 0}, {0.03, 0}, {0.03, 0.18}, {0.2, 0.18}, {0.2, 0.24}, {-0.03, 0.24}}, 0.06f,
                     look.Pick(kSteel, kSteel, kGold));

        // For the rectangular mirrors this centre and a glass height of `height` - 1.25 keep the
        // lower edge at 1.165 for any wall, while the upper one stays 0.085 below the wall's top.
        // A plain wall of 1.6 gives a glass from 1.165 to 1.515.
        const Sketch mirror = place.At(0, (height + 1.08f) / 2, -0.25);
        // The 0 in Pick is not used, because the splendid look takes the circle.
        const Outline glass = look.Splendid() ? Circle(0.33f, s.IsCoarse() ? 6 : 10)
                                              : Rectangle({look.Pick(0.45, 0.68, 0), height - 1.25});
        // The frame is the glass outline grown by 0.05. Frame, glass and glint lie on rising
        // layers so that each shows in front of the last.
        mirror.Decal(Grown(glass, 0.05f), look.Pick(kSteel, kLamplight, kGold.Glowing()));
        mirror.Over().Decal(glass, kGlass.Glowing(0.4f));
        mirror.Fine().Over(2).Rolled(35).Panel({0.06, 0.3}, kSnow);
    }
    s.Fine().OnlyIf(look.Better()).At(0, 0.72, -0.05).Cone(0.06f, 0.035f, 0.2f, kPink, 5);
}

void RestroomBasins(Sketch s, Look look) {
    Washbasins(s, look, kSky);
}

void CafeteriaBasins(Sketch s, Look look) {
    Washbasins(s, look, kOrange);
}

/// A piece of tiled wall to hang something on. Returns the foot of its face.
Sketch TiledStand(Sketch s, Look look) {
    s.Shadow({0.8, 0.4});
    s.At(0, 0, -0.23).Box({0.86, look.Pick(1.5, 1.65, 1.68), 0.12}, look.Pick(kWall, kGlass, kNavy), 0.03f);
    // The wall is 0.12 thick about z = -0.23, so its front is at -0.17. Callers can take z = 0 of
    // the returned sketch as the surface and y = 0 as the floor.
    const Sketch face = s.At(0, 0, -0.17);
    for (Sketch joint : face.Fine().Up(0.75).Row(4, {0, 0.36, 0}))
        joint.Panel({0.78, 0.025}, look.Pick(kSilver, kSnow, kGold));
    return face;
}

void HandDryer(Sketch s, Look look) {
    const Sketch wall = TiledStand(s, look);
    if (look.Splendid()) {
        // The side view has a slot open to the top, with its bottom at 0.55 between a low front
        // lip and a taller back. This dryer stands near the floor, while the others hang at 0.98
        // and blow downward.
        wall.Up(0.15).Profile({{0, 0},
                               {0.25, 0},
                               {0.44, 0.5},
                               {0.44, 0.85},
                               {0.34, 0.85},
                               {0.3, 0.55},
                               {0.15, 0.55},
                               {0.13, 1.1},
                               {0, 1.1}},
                              0.62f, kGold);
        wall.At(0, 1.08, 0.145).Panel({0.48, 0.2}, kScreen);
        wall.At(0, 0.83, 0.44).Panel({0.48, 0.08}, kScreen);
        return wall.At(0, 1.45, 0).Over().Scaled(0.26f).Decal(Emblems::Drop(), kScreen);
    }
    const float width = look.Better() ? 0.62f : 0.46f;
    wall.Up(0.98).Profile({{0, 0}, {0.3, 0}, {0.34, 0.2}, {0.2, 0.42}, {0, 0.45}}, width, look.Better() ? kBlue : kSnow,
                          0.04f);
    wall.At(0, 0.88, 0.2).Taper({width * 0.45, 0.1, 0.14}, {width * 0.6, 0.18}, kSlate);
    wall.At(0, 1.1, 0.335).Disc(0.06f, (look.Better() ? kGreen : kRed).Glowing(), 6);
    // The streaks of air begin at 0.82, a little under the nozzle at 0.88.
    for (Sketch gust : wall.At(0, 0.68, 0.2).Row(3, {0.13, 0, 0})) gust.Panel({0.045, 0.28}, kSky.Translucent(0.75f));
    wall.OnlyIf(look.Better()).At(0, 0.3, 0.17).Taper({0.4, 0.12, 0.24}, {0.6, 0.34}, kSilver);
}

void TowelDispenser(Sketch s, Look look) {
    const Sketch wall = TiledStand(s, look);
    if (look.Better()) {
        wall.At(0, 1.05, 0.12).Box({0.58, 0.48, 0.24}, look.Splendid() ? kGold : kTeal, 0.07f);
        wall.At(0, 1.28, 0.24).Panel({0.3, 0.14}, look.Splendid() ? kScreen : kSnow);
    } else {
        // Rolling by 90 degrees lays the cylinder toward -x, so starting at 0.22 with a length of
        // 0.44 centres the roll on the wall.
        wall.At(0.22, 1.17, 0.15).Rolled(90).Cylinder(0.15f, 0.44f, kSnow);
        for (Sketch side : wall.Mirrored()) side.At(0.25, 1.1, 0.1).Box({0.04, 0.14, 0.2}, kSteel);
    }
    // The towel hangs 0.04 behind the front of the box, so its upper end is hidden and it seems to
    // come out from below at 1.05. Without a box it hangs at the front of the roll, which reaches
    // 0.3.
    wall.At(0, 1.1, look.Better() ? 0.2 : 0.29)
        .Decal({{-0.19, 0.05}, {-0.19, -0.36}, {-0.06, -0.3}, {0.06, -0.37}, {0.19, -0.3}, {0.19, 0.05}}, kSnow);
    const Sketch bin = wall.At(0, 0, 0.24);
    bin.Cone(0.17f, 0.23f, 0.45f, look.Pick(kGreen, kSilver, kGold));
    bin.Up(0.45).Patch(Circle(0.18f, 6), kCoal);
    bin.Fine().At(0.03, 0.48, 0).Ball(0.09f, kSnow, 4);
}

void AshStand(Sketch s, Look look) {
    s.RoundShadow(0.38f);
    // All three stems must end at 0.8, where the bowl is set; the sand then lies on its rim at
    // 0.94.
    if (look.Splendid())
        s.Lathe({{0.38, 0}, {0.3, 0.12}, {0.12, 0.25}, {0.2, 0.6}, {0.12, 0.8}}, kWine);
    else if (look.Better())
        s.Cylinder(0.28f, 0.8f, kCoal);
    else
        s.Lathe({{0.28, 0}, {0.06, 0.08}, {0.06, 0.8}}, kSlate, 6);
    s.Up(0.8).Cone(0.22f, 0.38f, 0.14f, look.Trim(), 10);
    const Sketch sand = s.Up(0.94);
    sand.Patch(Circle(0.3f, 8), kBallast);
    // After the turn and the pitch the cigarette's own up direction is nearly level, so moving up
    // by its length of 0.28 puts the glowing end at its tip.
    const Sketch cigarette = sand.At(0.05, 0.04, 0.18).Turned(70).Pitched(75);
    cigarette.Cylinder(0.035f, 0.28f, kSnow, 4);
    cigarette.Up(0.28).Cylinder(0.036f, 0.11f, kOrange, 4);

    // The flame is drawn from the same scaled sketch, so it stays on top of the lighter at every
    // size.
    const Sketch lighter = sand.At(0, 0, -0.08).Scaled(look.Pick(0.75, 0.9, 1.0));
    lighter.Box({0.2, 0.24, 0.12}, look.Pick(kRed, kSky, kGold));
    lighter.Fine().Up(0.24).Box({0.16, 0.06, 0.1}, kSilver);
    lighter.Up(0.3).Lathe({{0.02, 0}, {0.08, 0.08}, {0, 0.26}}, kOrange.Glowing(), 5);
}

void Couch(Sketch s, Look look) {
    s.Shadow({2.6, 0.8});
    const Sketch seat = s.At(0, 0, 0.05);
    Sofa(seat, 2.68f, 3, look.Pick(kTeal.Mixed(kSteel, 0.5f), kCopper, kWine), look.Pick(kSlate, kDarkWood, kGold),
         look.Pick(0.8, 1.0, 1.1));
    for (Sketch side : seat.Fine().OnlyIf(look.Better()).Mirrored())
        side.At(1.02, 0.62, -0.12)
            .Turned(-25)
            .Pitched(-15)
            .Extrude(Rectangle({0.36, 0.36}, 0.06f), 0.12f, look.Splendid() ? kGold : kWall);
    if (!look.Splendid()) return;
    // The splendid couch gets a tall golden back behind the seat, and two rows of six buttons on
    // the upholstery.
    seat.At(0, 0, -0.45).Extrude(Symmetric({{1.35, 0}, {1.35, 1.1}, {0.5, 1.14}, {0, 1.2}}), 0.08f, kGold);
    for (Sketch row : seat.Fine().At(0, 0.8, -0.22).Row(2, {0, 0.22, 0}))
        for (Sketch button : row.Row(6, {0.32, 0, 0})) button.Disc(0.035f, kGold, 4);
}

void Fan(Sketch s, float radius, Paint rim) {
    s.Disc(radius, rim, 10);
    s.Over().Disc(radius * 0.85f, kInk, 10);
    // Four blades a quarter turn apart, each drawn for a fan of radius 1 and then scaled. Their
    // tips reach about 0.78 of the radius, inside the dark disc at 0.85, so they never touch the
    // rim.
    for (int i = 0; i < 4; ++i)
        s.Over(2).Rolled(90.0f * i).Scaled(radius).Decal({{0, 0}, {0.75, 0.05}, {0.55, 0.55}}, kGlass.Glowing(0.6f));
}

void AirPurifier(Sketch s, Look look) {
    const float height = look.Pick(1.0, 1.6, 1.6), width = look.Pick(0.72, 0.8, 0.9);
    s.Shadow({width, 0.6});
    s.Box({width, height, 0.62}, look.Pick(kSilver, kSnow, kNavy), 0.1f);
    const Sketch face = s.At(0, 0, 0.31);
    // The fan is placed from the top and the slots from the floor. On the plain body, 1.0 tall,
    // the fan reaches down to 0.33 and the slots up to about 0.24; a lower body would make them
    // collide.
    Fan(face.Up(height - 0.42f), width / 2 - 0.11f, look.Pick(kSteel, kTeal, kGold));
    for (Sketch slot : face.Up(look.Pick(0.17, 0.3, 0.25)).Row(look.Pick(2, 4, 3), {0, 0.1, 0}))
        slot.Panel({width - 0.3, 0.045}, look.Splendid() ? kGold : kSlate);
    face.OnlyIf(look.Better()).Up(0.68).Panel({width - 0.34, 0.17}, kGreen.Glowing());
    // The two plainer looks end with a grille on top; the splendid one has a golden lid with two
    // bushes on it.
    if (!look.Splendid()) return s.Up(height).Tile({width - 0.3, 0.32}, kSlate);
    s.Up(height).Box({width - 0.1, 0.1, 0.54}, kGold);
    for (Sketch bush : s.Up(height + 0.1f).Row(2, {0.34, 0, 0})) bush.Dome(0.24f, 0.3f, kLeaf, 5);
}

}  // namespace

std::vector<FacilityDesign> ComfortFacilities() {
    using enum Cfg::railway::FacilityType;
    // Both washbasin types need entries of their own, since a drawing takes only a sketch and a
    // look and the accent colour has to come from the wrapper.
    return {
        {RestroomToilet, Cubicles},        {RestroomWashbasin, RestroomBasins},   {CafeteriaWashbasin, CafeteriaBasins},
        {RestroomAirHandDryer, HandDryer}, {RestroomPaperTowels, TowelDispenser}, {CigaretteLighter, AshStand},
        {SmokingRoomCouch, Couch},         {SmokingRoomAirPurifier, AirPurifier},
    };
}

}  // namespace Content
