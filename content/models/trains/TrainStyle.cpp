/*
 * Joins a train's design with a table of hand-picked features to form the style that the model
 * builders read. The shape, quality and colours come from the design, while the front, roof,
 * windows and badge come from the table, matched by id. The derived height and roof paint are
 * worked out on each call, so they follow the fields.
 */
#include "content/models/trains/TrainStyle.h"

#include "content/common/Bake.h"

namespace Content {
namespace {

struct Features {
    int id;
    Front front;
    Roof roof;
    Windows windows;
    Badge badge;
};

// One row per design. The front also decides what gets built, because the style's tests compare
// its place in the enum: Tank makes a steam locomotive, Shunter a diesel, and Arrow a long nose.
// The shape is stored elsewhere, so a row has to suit the shape of its design.
constexpr Features kFeatures[] = {
    {101, Front::Tank, Roof::Vents, Windows::Square, Badge::Flower},
    {102, Front::Round, Roof::Vents, Windows::Square, Badge::None},
    {103, Front::Shunter, Roof::Vents, Windows::Square, Badge::None},
    {104, Front::Flat, Roof::Coolers, Windows::Square, Badge::None},
    {105, Front::Flat, Roof::Clerestory, Windows::Arched, Badge::None},
    {106, Front::CentreCab, Roof::Coolers, Windows::Round, Badge::Drop},
    {107, Front::Kettle, Roof::Clerestory, Windows::Arched, Badge::None},
    {108, Front::Raked, Roof::Pantograph, Windows::Tall, Badge::None},
    {201, Front::Round, Roof::Pantograph, Windows::Ribbon, Badge::Flower},
    {202, Front::Raked, Roof::Skylights, Windows::Tall, Badge::Drop},
    {203, Front::Flat, Roof::Coolers, Windows::Square, Badge::None},
    {204, Front::Hauler, Roof::Coolers, Windows::Square, Badge::Star},
    {205, Front::Mogul, Roof::Clerestory, Windows::Round, Badge::Heart},
    {206, Front::Wedge, Roof::Vents, Windows::Round, Badge::Heart},
    {207, Front::Bulldog, Roof::Vents, Windows::Square, Badge::Moon},
    {208, Front::Bullet, Roof::Coolers, Windows::Square, Badge::Wing},
    {301, Front::Arrow, Roof::Pantograph, Windows::Ribbon, Badge::Wing},
    {302, Front::Wedge, Roof::Dome, Windows::Tall, Badge::Flower},
    {303, Front::Bulldog, Roof::Clerestory, Windows::Arched, Badge::Moon},
    {304, Front::Round, Roof::Skylights, Windows::Round, Badge::Flower},
    {305, Front::Express, Roof::Clerestory, Windows::Arched, Badge::Crown},
    {306, Front::Beak, Roof::Pantograph, Windows::Square, Badge::Drop},
    {307, Front::Lookout, Roof::Skylights, Windows::Tall, Badge::Star},
    {308, Front::Bullet, Roof::Skylights, Windows::Ribbon, Badge::Wing},
    {401, Front::Duckbill, Roof::Pantograph, Windows::Ribbon, Badge::Star},
    {402, Front::Arrow, Roof::Fins, Windows::Ribbon, Badge::Bolt},
    {403, Front::Giant, Roof::Clerestory, Windows::Arched, Badge::Crown},
    {404, Front::Bulldog, Roof::Dome, Windows::Round, Badge::Star},
    {405, Front::Spear, Roof::Fins, Windows::Ribbon, Badge::Wing},
    {406, Front::Lookout, Roof::Dome, Windows::Arched, Badge::Crown},
    {407, Front::Wedge, Roof::Skylights, Windows::Arched, Badge::Crown},
    {408, Front::Duckbill, Roof::Fins, Windows::Round, Badge::Star},
};

}  // namespace

// Scans the table for the id; if an id appeared twice, the first row would win. A design without a
// row throws, so a missing entry stops here instead of yielding a default look.
TrainStyle TrainStyle::Of(const TrainDesign& design) {
    const auto features = std::ranges::find(kFeatures, design.id, &Features::id);
    if (features == std::end(kFeatures)) throw BakeError(design.Model() + " has no style");
    // The values are matched to the fields by position, so this order must follow the struct's.
    return {design.shape,
            features->front,
            features->roof,
            features->windows,
            features->badge,
            static_cast<int>(design.Quality()),
            Paint::Hex(design.body),
            Paint::Hex(design.trim)};
}

// A double-decker is tested first and so keeps its 4.1 whatever its front. HalfSection builds on
// this height, so hull and nose change with it.
float TrainStyle::Height() const {
    return shape == TrainShape::DoubleDeck ? 4.1f : HasLongNose() ? 3.1f : 3.3f;
}

Paint TrainStyle::RoofPaint() const {
    using namespace Palette;
    // Shapes without a case have a roof in the body's colour.
    switch (shape) {
        case TrainShape::Steam: return grade >= 2 ? kWall : body.Mixed(kSlate, 0.6f);
        case TrainShape::Diesel:
        case TrainShape::Metro: return kSilver.Mixed(kSteel, 0.4f);
        case TrainShape::Railcar: return kWall;
        case TrainShape::Sleeper: return body.Mixed(kSilver, 0.2f);
        default: return body;
    }
}

}  // namespace Content
