/*
 * Works out the order in which a player buys the station. Every district level has a position on a
 * timeline taken from its milestone, and the facility levels it opens are spread between that
 * position and the district's next one, so that neighbouring districts mix. PurchaseOrder reads
 * the order off the sorted timeline. PowerOrder simply goes level by level, because the
 * playthrough fits those purchases in by need.
 */
#include "content/tables/PurchaseOrder.h"

#include <algorithm>
#include <map>

#include "content/tables/Balance.h"

namespace Content::Design {
namespace {

/// In milestones: how long the districts of a new station keep a player busy, and any later district level.
constexpr double kOpeningLength = 3;
constexpr double kLongestChapter = 6;

using Timeline = std::multimap<double, Purchase>;

std::vector<Purchase> InOrder(const Timeline& timeline) {
    std::vector<Purchase> order;
    // A multimap keeps equal positions in the order they were added, so ties come out the same
    // each time.
    for (const auto& [position, purchase] : timeline) order.push_back(purchase);
    return order;
}

/// The facility levels that a district level opens, the facilities taking turns.
std::vector<Purchase> Chapter(const Plan::District& district, int districtLevel) {
    Timeline turns;
    // Skips the main body, which is the first facility of its district.
    for (const Plan::Facility& facility : std::span(district.facilities).subspan(1)) {
        std::vector<int> levels;
        for (int level = facility.initLevel + 1; level <= GrowthOf(facility.type).levels; ++level)
            if (DistrictLevelFor(facility, level) == districtLevel) levels.push_back(level);
        // Two levels of one facility stand at 0 and 0.5, three of another at 0, 0.33 and 0.67, so
        // they alternate: A, B, B, A, B.
        for (std::size_t i = 0; i < levels.size(); ++i)
            turns.emplace(static_cast<double>(i) / levels.size(), Purchase{&district, &facility, levels[i]});
    }
    return InOrder(turns);
}

double PositionOf(const Plan::District& district, int level) {
    const auto milestones = Milestones();
    const auto found = std::ranges::find_if(
        milestones, [&](const Milestone& m) { return m.district == district.type && m.level == level; });
    // The end of the last chapter. It has to be caught here, as no milestone exists for it and it
    // would otherwise land at 0. With 20 milestones the last stands at 21 and this at 29, so the
    // last chapter gets its full length of 6.
    if (level > kDistrictLevels) return milestones.size() + kOpeningLength + kLongestChapter;
    if (found == milestones.begin() || found == milestones.end()) return 0;
    return kOpeningLength + (found - milestones.begin() - 1);
}

}  // namespace

int DistrictLevelFor(const Plan::Facility& facility, int level) {
    const int remaining = kDistrictLevels + 1 - facility.districtLevel;
    // Spreads the levels evenly over the district levels that are left. With five district levels,
    // a facility of 8 levels that opens at 2 needs 2 for its level 1, 3 for level 3 and 5 for
    // level 8.
    return facility.districtLevel + (level - 1) * remaining / GrowthOf(facility.type).levels;
}

std::vector<Purchase> PurchaseOrder() {
    Timeline timeline;
    for (const Plan::District& district : Plan::Districts()) {
        if (district.type == DistrictType::ElectricRoom) continue;
        for (int level = 1; level <= kDistrictLevels; ++level) {
            const double start = PositionOf(district, level);
            const double length = std::min(PositionOf(district, level + 1) - start, kLongestChapter);
            if (level > district.MainBody().initLevel)
                timeline.emplace(start, Purchase{&district, &district.MainBody(), level});
            const std::vector<Purchase> chapter = Chapter(district, level);
            // The half step keeps each purchase after the level that opens it and before the next
            // one: from 3 to 5, four purchases stand at 3.25, 3.75, 4.25 and 4.75.
            for (std::size_t i = 0; i < chapter.size(); ++i)
                timeline.emplace(start + length * (i + 0.5) / chapter.size(), chapter[i]);
        }
    }
    std::vector<Purchase> order = InOrder(timeline);
    const auto firstUpgrade = std::ranges::find_if(
        order, [](const Purchase& purchase) { return purchase.facility->type == FacilityType::TicketMachine; });
    // Moves that one purchase to the front and leaves the rest in order. The order must hold a
    // ticket machine.
    std::rotate(order.begin(), firstUpgrade, firstUpgrade + 1);
    return order;
}

std::vector<Purchase> PowerOrder() {
    const Plan::District& room = Plan::DistrictOf(DistrictType::ElectricRoom);
    std::vector<Purchase> order;
    for (int level = 1; level <= kDistrictLevels; ++level) {
        if (level > room.MainBody().initLevel) order.push_back({&room, &room.MainBody(), level});
        std::ranges::copy(Chapter(room, level), std::back_inserter(order));
    }
    return order;
}

}  // namespace Content::Design
