#pragma once

#include <map>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/pool/Pool.h"
#include "world/indicators/CountDownItems.h"

namespace Railway {

class CheckoutCashItem;
class StarItem;

/// The items of one kind. It makes its first two when one is first asked for.
class WorldUIPool {
public:
    WorldUIPool() = default;
    WorldUIPool(const Template& item, SceneObject& parent);

    template <class T>
    T& GetPooledObject() {
        return *Handle(pool.GetPooledObject()->Get<T>());
    }
    void ReclaimAll() { pool.ReturnToPoolEverything(); }

private:
    Pool pool{PoolSettings{}};
};

/// Hands out what floats over the station: countdowns, passengers' faces and payments, stars and hints.
class WorldUI : public Singleton<WorldUI> {
public:
    /// Adds it to the scene, with the containers and the templates of its items.
    static void Build();
    void Init() {}

    /// The caller keeps these, and calls their `Init` for each wait.
    QueueCountDownItem& GetQueueCountDown();
    InteractionCountDownItem& GetInteractionCountDown();

    // These go away by themselves.
    void ShowBuildingCountDown(FacilityController& facilityController);
    void ShowEmojiDisappointed(PassengerController& passengerController);
    void ShowEmojiPreAngry(PassengerController& passengerController, Action onPlayDoneCallback);
    void ShowEmojiAngry(PassengerController& passengerController);
    void ShowCheckoutCash(PassengerController& passengerController, int cashAmount);
    /// The amounts that show now, and perhaps some that have gone since.
    const std::vector<Handle<CheckoutCashItem>>& ShownAmounts() const { return shownAmounts; }

    void ShowStar(int facilityId, Vector3 position);
    /// Leaves the saved counts of stars as they are.
    void ReclaimAllStar() { starPool.ReclaimAll(); }
    /// By facility, the star that was last shown for it. That may have been collected since.
    const std::map<int, Handle<StarItem>>& FirstStarItemMap() const { return firstStarItemMap; }

    SceneObject& ShowCanUpdateHint(Vector3 position) { return ShowHint(canUpdateHintPool, position); }
    SceneObject& ShowNoPowerHint(Vector3 position) { return ShowHint(noPowerHintPool, position); }
    void HideHint(SceneObject& hint) { hint.SetActive(false); }

private:
    static SceneObject& ShowHint(WorldUIPool& pool, Vector3 position);

    WorldUIPool queueCountDownPool, interactionCountDownPool, buildingCountDownPool;
    WorldUIPool emojiDisappointedPool, emojiPreAngryPool, emojiAngryPool, checkoutCashPool;
    WorldUIPool starPool, canUpdateHintPool, noPowerHintPool;
    std::map<int, Handle<StarItem>> firstStarItemMap;
    std::vector<Handle<CheckoutCashItem>> shownAmounts;
};

}  // namespace Railway
