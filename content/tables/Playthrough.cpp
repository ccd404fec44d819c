/*
 * Simulates buying the whole station and writes prices, build times, earnings and power supply
 * into the facility rows as it goes. Player starts with what a new station owns, shares out the
 * power, then buys in PurchaseOrder, slipping in electric room purchases whenever the supply would
 * fall short. Each purchase adds a Moment, and the number of moments so far is the step at which
 * the curves are read. The functions after Player look up those moments, so they need a
 * playthrough that is already complete.
 */
#include "content/tables/Playthrough.h"

#include <map>

#include <fmt/format.h>

#include "content/common/Bake.h"
#include "content/plan/Kinds.h"
#include "content/tables/Facilities.h"

namespace Content::Design {
namespace {

/// From one passenger leaving the head of a queue to the next standing there.
constexpr double kStepUpSeconds = 1;
/// How long a shopper holds one of a shop's places, the walk there included.
constexpr double kShopVisitSeconds = 28;
/// Keeps the prices of a shop that is still small from standing out for good.
constexpr double kFewestCustomers = 5;

// The main body is tested first, so its level 1 weighs as a district level and not as a new
// facility.
const Weight& WeightOf(const Purchase& purchase) {
    return purchase.IsMainBody() ? kDistrictLevel : purchase.level == 1 ? kNewFacility : kUpgrade;
}

class Player {
public:
    // Keeps pointers into tables.facilities, so no row may be added or removed there while the
    // player lives. Everything starts at level 0, the entry for a facility not yet built.
    explicit Player(TableSet& tables) {
        for (FacilityData& row : tables.facilities) facilities[row.Id] = {&row};
    }

    Playthrough Play() && {
        for (const Plan::District& district : Plan::Districts())
            if (district.MainBody().initLevel > 0) Reach({&district, &district.MainBody(), 1});
        // Needs the starting facilities in place, since it measures what they draw, and must come
        // before the first purchase, since PowerLeftAfter reads the supply it sets.
        ShareOutPower();

        const std::vector<Purchase> powerOrder = PowerOrder();
        auto nextPower = powerOrder.begin();
        for (const Purchase& purchase : PurchaseOrder()) {
            // One power purchase may not be enough, so this repeats until the supply covers the
            // purchase. Those bought here take up steps too and so move the later purchases along
            // the curves.
            while (PowerLeftAfter(purchase) < 0) {
                if (nextPower == powerOrder.end()) throw BakeError("the electric room cannot supply the station");
                Buy(*nextPower++);
            }
            Buy(purchase);
        }
        while (nextPower != powerOrder.end()) Buy(*nextPower++);
        return std::move(moments);
    }

private:
    struct Owned {
        FacilityData* row;
        int level = 0;

        const FacilityLevelInfo& Now() const { return row->LevelInfo[level]; }
    };

    int Step() const { return static_cast<int>(moments.size()); }
    FacilityLevelInfo& RowOf(const Purchase& at) { return facilities.at(at.facility->id).row->LevelInfo[at.level]; }

    // Sums a field over the current level of every facility. Negative entries count as nothing.
    double Total(auto stat) const {
        double sum = 0;
        for (const auto& [id, owned] : facilities) sum += std::max<double>(0, owned.Now().*stat);
        return sum;
    }

    // An upgrade replaces the old draw, so only the difference counts. With a supply of 100, a
    // draw of 90 and an upgrade from 10 to 15, 5 are left.
    double PowerLeftAfter(const Purchase& purchase) {
        const int more = RowOf(purchase).CostPower - facilities.at(purchase.facility->id).Now().CostPower;
        return Total(&FacilityLevelInfo::Power) - Total(&FacilityLevelInfo::CostPower) - more;
    }

    /// Equal steps that add up to what the full station draws; the main body makes up the starting supply.
    void ShareOutPower() {
        const double drawnAtStart = Total(&FacilityLevelInfo::CostPower);
        double drawnInFull = 0;
        for (const auto& [id, owned] : facilities) drawnInFull += std::max(0, owned.row->LevelInfo.back().CostPower);
        int shares = 0;
        for (const Purchase& purchase : PowerOrder()) shares += GrowthOf(purchase.facility->type).supply;
        // Rounded up, so that the shares together never fall short of the full draw with its
        // reserve.
        const int share = Engine::CeilToInt((drawnInFull * kPowerReserve - drawnAtStart) / shares);

        const Plan::District& room = Plan::DistrictOf(DistrictType::ElectricRoom);
        // A level's row replaces the one before, so Power holds the sum of all steps up to it:
        // with a share of 20 and a supply weight of 2, levels 1 to 3 give 40, 80 and 120.
        for (const Plan::Facility& facility : room.facilities)
            for (int level = 1; level <= GrowthOf(facility.type).levels; ++level)
                RowOf({&room, &facility, level}).Power = level * share * GrowthOf(facility.type).supply;
        // The same amount goes on every level of the main body, which shifts the starting supply
        // but leaves the gain from each level as it was.
        const int lacking = Engine::RoundToInt(drawnAtStart + kSparePowerAtStart - Total(&FacilityLevelInfo::Power));
        for (int level = 1; level <= kDistrictLevels; ++level) RowOf({&room, &room.MainBody(), level}).Power += lacking;
    }

    /// Payments a game hour: as many as the counters can take, of those who come.
    double Customers(const Plan::District& district) const {
        double served = 0;
        double places = 0;
        for (const Plan::Facility& facility : district.facilities) {
            const Owned& owned = facilities.at(facility.id);
            if (owned.level == 0) continue;
            const Plan::Kind& kind = Plan::KindOf(facility.type);
            if (kind.pointType == Plan::PointType::Fixed) places += kind.points.size();
            if (owned.Now().QueueTime > 0) served += kSecondsPerGameHour / (owned.Now().QueueTime + kStepUpSeconds);
        }
        // Example for a shop: two counters with a QueueTime of 4 take one payment every 5 seconds
        // each, 0.4 a second together. Its 14 fixed places let 14 / 28 = 0.5 shoppers a second
        // through, so the counters set the limit.
        const bool isShop = Plan::KindOf(district.MainBody().type).admitsByPlaces;
        const double perSecond = isShop ? places / kShopVisitSeconds : Total(&FacilityLevelInfo::Traffic) / 60;
        return std::min(served, perSecond * kSecondsPerGameHour);
    }

    double Income() const {
        const Road& road = RoadAt(Step());
        // Riders are counted by the game day, hence the division by 24.
        double income = Total(&FacilityLevelInfo::Subsidy) + road.riders * road.strength * road.ticketPrice / 24;
        for (const Plan::District& district : Plan::Districts()) {
            int spending = 0;
            for (const Plan::Facility& facility : district.facilities)
                spending += std::max(0, facilities.at(facility.id).Now().Spending);
            if (spending > 0) income += spending * Customers(district);
        }
        return income;
    }

    /// Raises the facility, sets what its new level earns, and brings what comes with a district level.
    void Reach(const Purchase& purchase) {
        Owned& owned = facilities.at(purchase.facility->id);
        // Taken before the level changes: it refers to the old level's entry and goes on doing so,
        // which lets the earnings build on it.
        const FacilityLevelInfo& before = owned.Now();
        FacilityLevelInfo& row = RowOf(purchase);
        owned.level = purchase.level;

        const double worth = Worth(Step()) * WeightOf(purchase).worth;
        if (row.Subsidy >= 0) row.Subsidy = before.Subsidy + Rounded(worth);
        // Customers() already sees the new level here, so a counter's own faster queue counts. A
        // worth of 100 spread over 20 customers adds 5 to the spending; with 3 customers it is
        // divided by 5 and adds 20.
        if (row.Spending >= 0)
            row.Spending = before.Spending + Rounded(worth / std::max(Customers(*purchase.district), kFewestCustomers));

        if (!purchase.IsMainBody()) return;
        // These come free and at the same step as the main body, as no moment is added for them.
        for (const Plan::Facility& facility : purchase.district->facilities)
            if (facility.initLevel > 0 && facility.districtLevel == purchase.level)
                Reach({purchase.district, &facility, 1});
    }

    void Buy(const Purchase& purchase) {
        const double saving = SecondsToSave(Step()) * WeightOf(purchase).price;
        FacilityLevelInfo& row = RowOf(purchase);
        // No level costs less than the one before, though an upgrade may closely follow the dearer first build.
        const double least = 1.1 * facilities.at(purchase.facility->id).Now().UpCostCash;
        // Read before Reach, so that the price rests on what the player earns while saving. At 10
        // cash a second and 60 seconds of saving the price is 600 before rounding, but if the
        // current level cost 700, `least` raises it to 770.
        const double perSecond = Income() / kSecondsPerGameHour;
        row.UpCostCash = Rounded(std::max(least, perSecond * saving));
        // Rounds to a multiple of 5 seconds: 37 becomes 35.
        if (purchase.IsMainBody()) row.UpCostTime = 5 * Engine::RoundToInt(BuildSeconds(Step()) / 5);
        seconds += row.UpCostCash / perSecond;

        Reach(purchase);
        // Income and rating are those after the purchase, read while Step() is still the index of
        // this moment.
        moments.push_back(
            {purchase, row.UpCostCash, Income(), Engine::ToInt(Total(&FacilityLevelInfo::Rating)), seconds});
    }

    std::map<int, Owned> facilities;
    Playthrough moments;
    double seconds = 0;
};

}  // namespace

Playthrough PlayThrough(TableSet& tables) {
    return Player(tables).Play();
}

const Moment& MomentAt(const Playthrough& playthrough, int step) {
    // A step past the end gives the last moment. The playthrough must not be empty.
    return playthrough[std::min<std::size_t>(step, playthrough.size() - 1)];
}

int CashFor(const Playthrough& playthrough, int step, double upgrades) {
    return Rounded(MomentAt(playthrough, step).income / kSecondsPerGameHour * SecondsToSave(step) * upgrades);
}

const Road& RoadAt(int step) {
    // Needs roads sorted by step, the first at step 0. With roads at 0, 20 and 50, step 20 finds
    // the one at 50 and goes back to the one at 20.
    return *std::prev(std::ranges::upper_bound(Roads(), step, {}, &Road::step));
}

std::string DescribePace() {
    TableSet tables;
    AddStation(tables);
    const Playthrough playthrough = PlayThrough(tables);
    std::string text = "| step | time | purchase | price | cash a game hour | rating |\n|--:|--:|---|--:|--:|--:|\n";
    for (int step = 0; const Moment& moment : playthrough) {
        const auto addRow = [&](const std::string& what, const std::string& price) {
            const int minutes = Engine::RoundToInt(moment.seconds / 60);
            text += fmt::format("| {} | {}:{:02} | {} | {} | {} | {} |\n", step, minutes / 60, minutes % 60, what,
                                price, Rounded(moment.income), moment.rating);
        };
        const Purchase& purchase = moment.purchase;
        if (purchase.IsMainBody() || step < 2 || &moment == &playthrough.back()) {
            const std::string name =
                purchase.IsMainBody() ? NameOf(purchase.district->type) : NameOf(purchase.facility->type);
            addRow(fmt::format("{} {}", name, purchase.level), fmt::to_string(moment.price));
        }
        // A road is listed only at the very step that opens it, and one open from the start not at
        // all.
        if (const Road& road = RoadAt(step); step > 0 && road.step == step)
            addRow(fmt::format("road {}", &road - Roads().data() + 1),
                   fmt::to_string(CashFor(playthrough, step, kRoadPrice)));
        if (step == kSeasonStep) addRow("season pass", "");
        ++step;
    }
    return text;
}

}  // namespace Content::Design
