#pragma once

#include "content/kit/Sketch.h"
#include "content/tables/Fleet.h"

namespace Content {

enum class Front {
    // Cabs with a windscreen that wraps round them.
    Flat,
    Raked,
    Round,
    Wedge,
    Bulldog,
    Lookout,
    // Long noses.
    Bullet,
    Arrow,
    Beak,
    Duckbill,
    Spear,
    // Diesel locomotives.
    Shunter,
    CentreCab,
    Hauler,
    // Steam locomotives.
    Tank,
    Kettle,
    Mogul,
    Express,
    Giant,
};
enum class Roof { Vents, Coolers, Pantograph, Clerestory, Dome, Skylights, Fins };
enum class Windows { Square, Arched, Round, Ribbon, Tall };
enum class Badge { None, Star, Moon, Flower, Bolt, Crown, Wing, Heart, Drop };

/// What sets one train apart from the others of its shape.
struct TrainStyle {
    TrainShape shape;
    Front front;
    Roof roof;
    Windows windows;
    Badge badge;
    /// The quality, from 0 to 3.
    int grade;
    Paint body;
    Paint trim;

    static TrainStyle Of(const TrainDesign& design);

    bool IsSteam() const { return front >= Front::Tank; }
    bool IsDiesel() const { return front >= Front::Shunter && !IsSteam(); }
    bool IsHauled() const { return IsSteam() || IsDiesel(); }
    bool HasLongNose() const { return front >= Front::Bullet && front < Front::Shunter; }
    bool Floats() const { return shape == TrainShape::Maglev; }
    /// Of a carriage's roof above the rails.
    float Height() const;
    Paint RoofPaint() const;
    /// For handrails, lamp rims and linings.
    Paint Metal() const { return grade >= 2 ? Palette::kGold : Palette::kSilver; }
};

}  // namespace Content
