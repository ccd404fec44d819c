/*
 * Bakes every design in the fleet into a model of the whole train, a model of its leading car
 * alone, and a picture for a shared atlas. The carriages are laid out from the platform's door
 * positions, and the leading car and tail are then set against their ends. LeadingCar chooses the
 * builder for both the train and the single car, so the two agree.
 */
#include "content/models/trains/Trains.h"

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/kit/Thinning.h"
#include "content/models/Models.h"
#include "content/models/trains/RollingStock.h"
#include "content/plan/Site.h"
#include "content/sprites/Atlas.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kGapBetweenCars = 0.36f;
constexpr float kDoorSpacing = Plan::kTrainDoorsX[1] - Plan::kTrainDoorsX[0];
constexpr int kDoors = std::size(Plan::kTrainDoorsX);
constexpr float kCarriagesLength = kDoors * kDoorSpacing;
// Checks only that the outer doors are symmetric; the spacing is read from the first two and taken
// to hold for the rest.
static_assert(Plan::kTrainDoorsX[0] == -Plan::kTrainDoorsX[kDoors - 1], "the carriages are centred on the doors");

/// Along x with its nose toward -x, as it runs in a platform's space.
void WholeTrain(Sketch s, const TrainStyle& style) {
    const Sketch line = s.Turned(-90);
    const bool vintage = style.IsHauled() || style.shape == TrainShape::Railcar;
    const std::vector<float> doors = vintage ? std::vector{0.0f} : std::vector{-kDoorSpacing / 2, kDoorSpacing / 2};
    // Each carriage spans as many door spacings as it has doors, which keeps its doors on the
    // platform's marks. With four marks, two-door carriages stand one spacing either side of the
    // origin. The count below is a whole division, so two-door carriages need an even number of
    // marks.
    const float pitch = kDoorSpacing * doors.size();
    for (Sketch car : line.Row(kDoors / doors.size(), {0, 0, pitch}))
        Carriage(car, style, pitch - kGapBetweenCars, doors);

    // Half the carriages, half a gap and half the leading car: its back lands at half the
    // carriages' length plus 0.18, a full gap from the last wall.
    const float end = (kCarriagesLength + kLeadingCarLength + kGapBetweenCars) / 2;
    LeadingCar(line.At(0, 0, end), style);
    const Sketch tail = line.Turned(180);
    if (style.IsHauled())
        RearBalcony(tail.At(0, 0, (kCarriagesLength - kGapBetweenCars) / 2), style);
    else
        DrivingCar(tail.At(0, 0, end), style, kRed.Glowing());
}

void Guideway(Sketch s, float length) {
    s.Up(-0.5).Box({3.2, 0.36, length}, kSilver, 0.08f);
    for (Sketch side : s.Mirrored())
        for (Sketch coil : side.At(1.6, -0.36, 0).Turned(90).Row(8, {length / 8, 0, 0}))
            coil.Panel({0.7, 0.14}, kSky.Glowing());
}

void Steam(Sketch s) {
    // Each puff holds its offset along the train, its height and its radius.
    for (Vector3 puff : {Vector3(0, 0.3, 0.3), {-0.7, 0.55, 0.42}, {-1.25, 0.5, 0.33}, {-2.3, 0.7, 0.27}})
        s.At(0, puff.y, puff.x).Ball(puff.z, kSnow.Glowing(0.6f), 12);
}

AtlasSprite BakeTrain(Bake& bake, const TrainDesign& design) {
    const TrainStyle style = TrainStyle::Of(design);
    const Model whole = Draw([&](Sketch s) { WholeTrain(s, style); });
    WriteModel(bake, design.Model(), WithoutBackFaces(whole, {Plan::kCameraAngles.y, -Plan::kCameraAngles.y}),
               Budget::kTrain);

    const Model car = Draw([&](Sketch s) { LeadingCar(s, style); });
    const Bounds extent = car.Extent();
    // Locomotives are built from a fixed back end, so their middle is rarely at the origin.
    const auto centred = [&](Sketch s) { s.At(0, 0, -extent.Center().z).Insert(car); };
    WriteModel(bake, design.SmallModel(), Draw(centred), Budget::kTrain);

    Model portrait = Draw(centred);
    // Drops pieces whose first corner is translucent. It runs before the track and steam are
    // added, so those are not filtered.
    std::erase_if(portrait.pieces, [](const Piece& piece) { return piece.corners.front().color.a < 1; });
    (style.Floats() ? Guideway : DisplayTrack)(Sketch(portrait), extent.Size().z - 0.2f);
    Steam(Sketch(portrait).OnlyIf(style.IsSteam()).At(0, extent.max.y, extent.max.z - 1.9f));
    return {design.Picture(), PictureOf(portrait, {400, 300, {20, 226}})};
}

}  // namespace

void LeadingCar(Sketch s, const TrainStyle& style) {
    if (style.IsSteam())
        SteamLocomotive(s, style);
    else if (style.IsDiesel())
        DieselLocomotive(s, style);
    else
        DrivingCar(s, style, kLamplight);
}

void DisplayTrack(Sketch s, float length) {
    s.Up(-0.5).Taper({3.5, 0.24, length + 0.2}, {3.3, length}, kBallast.Mixed(kWall, 0.3f));
    // The spacing divides by this count, so the length must allow at least one sleeper. A length
    // of 8.8 gives 10, spaced 0.88 apart.
    const int sleepers = Engine::ToInt(length / 0.85f);
    for (Sketch sleeper : s.Up(-0.3).Row(sleepers, {0, 0, length / sleepers}))
        sleeper.Box({3.05, 0.16, 0.45}, kDarkWood.Mixed(kWood, 0.4f));
    for (Sketch side : s.Mirrored()) side.At(1.15, -0.14, 0).Box({0.2, 0.14, length}, kSilver);
}

void BakeTrains(Bake& bake) {
    std::vector<AtlasSprite> pictures(std::size(kTrains));
    // Each task writes only its own slot of a vector sized beforehand, so the pictures need no
    // lock and keep the table's order. All of them must be done before the atlas is written.
    InParallel(pictures.size(), [&](std::size_t i) { pictures[i] = BakeTrain(bake, kTrains[i]); });
    WriteAtlas(bake, "Trains", pictures);
}

}  // namespace Content
