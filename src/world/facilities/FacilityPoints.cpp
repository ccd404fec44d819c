// Where a facility has room for a passenger, and where it sends one who has finished.

#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"
#include "world/districts/DistrictsManager.h"
#include "world/facilities/FacilityController.h"
#include "world/passengers/PassengerController.h"

namespace Railway {
namespace {

// Asking `GetPoint` without a passenger only probes, since `Hold` ignores null. Nothing is
// reserved, and the place may be gone when the passenger asks for it. With no room anywhere the
// answer is -1.
int FirstWithRoom(const std::vector<int>& ids) {
    for (const int id : ids) {
        FacilityController* facility = DistrictsManager::FindFacility(id);
        if (facility && facility->Level() > 0 && facility->GetDistrictController().IsOperating() &&
            facility->GetPoint())
            return id;
    }
    return -1;
}

}  // namespace

void FacilityController::InitPoints() {
    points = Object().GetAllInChildren<InteractionPoint>(Search::InactiveToo);
    // `TotalLocation` must not exceed the number of points found, as it bounds the index.
    for (int i = 0; i < TotalLocation(); ++i) {
        InteractionPoint& point = *points[i];
        point.facilityController = this;
        point.Index = i;
        point.PointType = settings.pointType;
        point.EndReachedDistance = settings.endReachedDistance;
        // Point 0 is the head. Each other point leads to the one before it, as 3 to 2, and the
        // head leads nowhere.
        if (isQueuePoint() && i > 0) point.NextPoint = points[i - 1];
    }
}

int FacilityController::TotalPassengerCount() const {
    int count = 0;
    for (const InteractionPoint* point : points) count += point->PassengerCount();
    return count;
}

InteractionPoint* FacilityController::GetPoint(PassengerController* passenger) {
    InteractionPoint* point = points.empty() ? nullptr : ChoosePoint();
    if (point) point->Hold(passenger);
    return point;
}

InteractionPoint* FacilityController::ChoosePoint() {
    switch (settings.pointType) {
        case InteractionPointType::Fixed:
            return ListExtensions::GetRandomItem(points, [](auto* point) { return point->PassengerCount() == 0; });
        case InteractionPointType::Queue:
            // Passengers are counted over the whole line, not at its last point. With five places
            // and five passengers the next is refused; with four, the newcomer starts at the back,
            // whichever place is free.
            if (TotalPassengerCount() >= TotalLocation()) return nullptr;
            district->UpdateLocationCount();
            return points.back();
        case InteractionPointType::Area:
            // The count is brought up to date before `HasRoom` is asked. Without the restraint an
            // area only needs its district to be operating.
            if (settings.isFixedRestrain) district->UpdateLocationCount();
            if (!district->IsOperating() || (settings.isFixedRestrain && !district->HasRoom())) return nullptr;
            return ListExtensions::GetRandomItem(points);
    }
    return nullptr;
}

Vector3 FacilityController::GetRandomPosition() const {
    return points.empty() ? Object().Position() : ListExtensions::GetRandomItem(points)->Position();
}

int FacilityController::GetNextAvailableFacilityIdRandom(const PassengerController& passenger) {
    // However many passengers leave, the first list is put in order at most once a second.
    if (Time::RealElapsed() - lastSortTime > 1) {
        lastSortTime = Time::RealElapsed();
        canSort = true;
    }
    std::vector<int>& nextFacilityIds = data->GetNextFacilityIdsRandom();
    // The permission is used up even when the list is too short to order. After an order at 10.0
    // seconds, a passenger at 10.5 takes the list as it is, and one at 11.2 has it ordered anew.
    if (std::exchange(canSort, false) && nextFacilityIds.size() > 1) ReorderCandidates(nextFacilityIds, passenger);
    if (const int id = FirstWithRoom(nextFacilityIds); id > 0) return id;

    std::vector<int>& secondFacilityIds = data->GetSecondFacilityIdsRandom();
    // The second list is tried only when the first has no room, and is shuffled each time with no
    // regard to queues.
    ListExtensions::Shuffle(secondFacilityIds);
    return FirstWithRoom(secondFacilityIds);
}

// Of several queues a passenger takes the shortest, and of equally short ones the nearest.
void FacilityController::ReorderCandidates(std::vector<int>& ids, const PassengerController& passenger) {
    // `Facility` is called below without a check, so ids that lead to no facility must go first.
    // The list is the caller's own, and they are gone from it for good.
    std::erase_if(ids, [](int id) { return !DistrictsManager::FindFacility(id); });
    // The first id decides for the whole list: if it is no queue, all are shuffled.
    if (ids.empty() || !DistrictsManager::Facility(ids.front()).isQueuePoint()) return ListExtensions::Shuffle(ids);

    const Vector3 from = passenger.Object().Position();
    std::ranges::sort(ids, {}, [from](int id) {
        const FacilityController& queue = DistrictsManager::Facility(id);
        // Pairs compare by count first. Two waiting at distance 30 beats three at distance 1, but
        // loses to two at distance 12.
        return std::pair(queue.TotalPassengerCount(), glm::distance(from, queue.Object().Position()));
    });
}

}  // namespace Railway
