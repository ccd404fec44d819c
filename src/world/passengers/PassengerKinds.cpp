/*
 * Keeps one shuffled list of all passenger kinds beside a list of weights whose length tells how
 * many kinds, from the front, are in play. Drawing and growing both deal the list first, so no
 * setup call is needed. Growing appends one weight, which lets the next kind in the shuffled order
 * be drawn.
 */
#include "world/passengers/PassengerKinds.h"

#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"

namespace Railway {
namespace {

constexpr double kSecondsBetweenKinds = 20;

}  // namespace

const PassengerData& PassengerKinds::GetWeightedRandomPassenger() {
    Deal();
    return *passengerDataContainer.at(ListExtensions::WeightedRandom(passengerWeights, passengerWeights));
}

void PassengerKinds::Grow(float rating, float fps) {
    Deal();
    // The clock restarts only when a kind is added, so a refusal over rating or frame rate costs
    // no further wait.
    if (fps < FpsNeeded() || Time::RealElapsed() - lastCheckTime <= kSecondsBetweenKinds) return;
    if (Count() >= std::min<int>(CapAt(rating), std::ssize(passengerDataContainer))) return;
    AddKind();
    lastCheckTime = Time::RealElapsed();
}

void PassengerKinds::Deal() {
    if (!passengerDataContainer.empty()) return;
    for (const PassengerData& kind : TableManager::TbPassengers().DataList()) passengerDataContainer.push_back(&kind);
    ListExtensions::Shuffle(passengerDataContainer);
    while (Count() < std::min<int>(maxTypeInit, std::ssize(passengerDataContainer))) AddKind();
}

void PassengerKinds::AddKind() {
    passengerWeights.push_back(passengerDataContainer[Count()]->Weight);
}

// The bounds are inclusive: by default a rating of 300 allows 15 kinds and 301 allows 20.
int PassengerKinds::CapAt(float rating) const {
    if (rating <= 100) return maxTypeBelowRate100;
    if (rating <= 300) return maxTypeBelowRate300;
    return rating <= 1000 ? maxTypeBelowRate1000 : std::numeric_limits<int>::max();
}

float PassengerKinds::FpsNeeded() const {
    if (Count() <= maxTypeBelowRate100) return 36;
    return Count() <= maxTypeBelowRate300 ? 42 : 49;
}

}  // namespace Railway
