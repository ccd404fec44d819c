#pragma once

#include "content/kit/Sketch.h"
#include "data/tables/Enums.h"

namespace Content {

/// One of a facility's three looks. Gold trim is the mark of the splendid one.
struct Look {
    int level = 1;

    /// True of the splendid look too.
    bool Better() const { return level >= 2; }
    bool Splendid() const { return level == 3; }

    template <class A, class B, class C>
    std::common_type_t<A, B, C> Pick(A plain, B better, C splendid) const {
        return Splendid() ? splendid : Better() ? better : plain;
    }
    Paint Trim() const { return Pick(Palette::kSteel, Palette::kSilver, Palette::kGold); }
};

/// Draws a kind of facility round the footprint, seats and staff spots that the plan gives it.
struct FacilityDesign {
    Cfg::railway::FacilityType type;
    void (*draw)(Sketch, Look);
};

std::vector<FacilityDesign> ForecourtFacilities();
std::vector<FacilityDesign> CheckInFacilities();
std::vector<FacilityDesign> HallFacilities();
std::vector<FacilityDesign> UtilityFacilities();
std::vector<FacilityDesign> ShopFacilities();
std::vector<FacilityDesign> DiningFacilities();
std::vector<FacilityDesign> ComfortFacilities();

}  // namespace Content
