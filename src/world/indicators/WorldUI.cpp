/*
 * Keeps a pool for each kind of item that floats over the station, and starts items from them on
 * request. Build must run first, as it creates the containers and fills the pools. The Show
 * methods take an item and start it in one go, while the two Get methods leave Init to the caller,
 * who keeps the dial between waits. Other items end by going inactive.
 */
#include "world/indicators/WorldUI.h"

#include "engine/ui/Canvas.h"
#include "theme/View.h"
#include "world/indicators/PassengerItems.h"
#include "world/indicators/StarItem.h"

namespace Railway {
namespace {

/// The items of a later container lie over those of an earlier one. Within one, the nearer lie over the farther.
template <class Item, class... Args>
WorldUIPool PoolOf(SceneObject& container, Args... args) {
    // The order is read once, when the pool is made, so a container must have its final place
    // among its siblings by then.
    const View view =
        Theme::Widget<Item>(args...).template With<Canvas>([order = container.SiblingIndex()](Canvas& canvas) {
            canvas.SetWorldSpace();
            canvas.sortingOrder = order;
        });
    // The arguments are part of the path to keep the two kinds of HintItem apart: one ends in
    // "_hint_upgrade" and the other in "_hint_no_power".
    const std::string path = "WorldUI/" + (TypeName(typeid(Item)) + ... + (std::string("_") + args));
    return {Template::Register(path, [view](SceneObject& object) { view.BuildInto(object); }), container};
}

}  // namespace

WorldUIPool::WorldUIPool(const Template& item, SceneObject& parent)
    : pool({.name = "WorldUIPool",
            .singlePoolTemplate = &item,
            .size = 2,
            .autoSizeIncrement = true,
            .objectsContainer = parent}) {}

void WorldUI::Build() {
    SceneObject& object = Scene::Create("WorldUI");
    // The order of these three calls sets what covers what: dials and faces lie lowest, building
    // signs over them, and amounts and stars on top.
    SceneObject& imageParent = object.AddChild("imageParent");
    SceneObject& buildingCountDownParent = object.AddChild("buildingCountDownParent");
    SceneObject& textParent = object.AddChild("textParent");

    WorldUI& ui = object.Add<WorldUI>();
    ui.queueCountDownPool = PoolOf<QueueCountDownItem>(imageParent);
    ui.interactionCountDownPool = PoolOf<InteractionCountDownItem>(imageParent);
    ui.buildingCountDownPool = PoolOf<BuildingCountDownItem>(buildingCountDownParent);
    ui.emojiDisappointedPool = PoolOf<EmojiDisappointedItem>(imageParent);
    ui.emojiPreAngryPool = PoolOf<EmojiPreAngryItem>(imageParent);
    ui.emojiAngryPool = PoolOf<EmojiAngryItem>(imageParent);
    ui.checkoutCashPool = PoolOf<CheckoutCashItem>(textParent);
    ui.starPool = PoolOf<StarItem>(textParent);
    ui.canUpdateHintPool = PoolOf<HintItem>(imageParent, "hint_upgrade");
    ui.noPowerHintPool = PoolOf<HintItem>(imageParent, "hint_no_power");
}

QueueCountDownItem& WorldUI::GetQueueCountDown() {
    return queueCountDownPool.GetPooledObject<QueueCountDownItem>();
}

InteractionCountDownItem& WorldUI::GetInteractionCountDown() {
    return interactionCountDownPool.GetPooledObject<InteractionCountDownItem>();
}

void WorldUI::ShowBuildingCountDown(FacilityController& facilityController) {
    buildingCountDownPool.GetPooledObject<BuildingCountDownItem>().Init(facilityController);
}

void WorldUI::ShowEmojiDisappointed(PassengerController& passengerController) {
    // The base type is enough, since the derived faces differ only in what their constructors pass
    // on.
    emojiDisappointedPool.GetPooledObject<EmojiItem>().Init(passengerController);
}

void WorldUI::ShowEmojiPreAngry(PassengerController& passengerController, Action onPlayDoneCallback) {
    emojiPreAngryPool.GetPooledObject<EmojiItem>().Init(passengerController, std::move(onPlayDoneCallback));
}

void WorldUI::ShowEmojiAngry(PassengerController& passengerController) {
    emojiAngryPool.GetPooledObject<EmojiItem>().Init(passengerController);
}

void WorldUI::ShowCheckoutCash(PassengerController& passengerController, int cashAmount) {
    CheckoutCashItem& amount = checkoutCashPool.GetPooledObject<CheckoutCashItem>();
    // Clears out amounts that have ended, so the list that KeepClear walks stays short. The last
    // test drops an old entry of the item just taken, even if it is active already, so that none
    // is listed twice.
    std::erase_if(shownAmounts, [&](const Handle<CheckoutCashItem>& shown) {
        return !shown || !shown->Object().IsActive() || shown == &amount;
    });
    shownAmounts.emplace_back(amount);
    amount.Init(passengerController, cashAmount);
}

void WorldUI::ShowStar(int facilityId, Vector3 position) {
    StarItem& star = starPool.GetPooledObject<StarItem>();
    star.Init(facilityId, position);
    // A newer star replaces the facility's earlier one in the map. Init may have collected it
    // already in the tutorial, so the star stored can be inactive.
    firstStarItemMap[facilityId] = star;
}

// The pool must be one of HintItem. A hint has no end of its own, so the caller gets the object to
// switch it off later.
SceneObject& WorldUI::ShowHint(WorldUIPool& pool, Vector3 position) {
    HintItem& hint = pool.GetPooledObject<HintItem>();
    hint.ShowAt(position);
    return hint.Object();
}

}  // namespace Railway
