#pragma once

#include <vector>

#include "data/tables/StationRows.h"
#include "framework/Namespaces.h"

namespace Railway {

/// The kinds of passenger in play. Each costs a draw call and a bake, so the station starts with a few, and gains
/// more with its rating for as long as the frame rate holds.
class PassengerKinds {
public:
    /// Drawn by weight. Throws when the table is empty.
    const PassengerData& GetWeightedRandomPassenger();
    /// Brings one more kind into play if the rating allows it, the frame rate holds and the last one was a while ago.
    void Grow(float rating, float fps);
    int Count() const { return static_cast<int>(passengerWeights.size()); }

    int maxTypeInit = 7;
    int maxTypeBelowRate100 = 10;
    int maxTypeBelowRate300 = 15;
    int maxTypeBelowRate1000 = 20;

private:
    void Deal();
    void AddKind();
    int CapAt(float rating) const;
    float FpsNeeded() const;

    std::vector<const PassengerData*> passengerDataContainer;  // All kinds, shuffled; the first ones are in play.
    std::vector<int> passengerWeights;                         // Of those in play.
    double lastCheckTime = 0;
};

}  // namespace Railway
