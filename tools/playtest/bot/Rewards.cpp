/*
 * Collects what the player has already earned: task rewards, chests, stars and season rewards.
 * Each errand first checks the game's state and opens no page when there is nothing to claim.
 * ClaimTasks goes through all the slots in one call, while the others take a single item and leave
 * the rest to a later round.
 */
#include "data/record/RecordManager.h"
#include "engine/scene/Scene.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/WayBack.h"
#include "tools/playtest/bot/Errands.h"
#include "tools/playtest/bot/Tasks.h"
#include "ui/shop/chests/Chests.h"
#include "world/indicators/StarItem.h"

namespace Playtest::Errands {

using namespace Railway;

void ClaimTasks(Player& player) {
    constexpr double kSecondsUntilPaid = 2;
    bool isPageOpen = false;
    for (int slot = 0; slot < TaskManager::kNormalSlotCount; ++slot) {
        if (!IsTaskDone(slot)) continue;
        // The exchange gives the old value, so only the first finished task opens the page.
        if (!std::exchange(isPageOpen, true)) Press(player, "MainPage/taskBtn");
        Press(player, fmt::format("task{}/reclaimBtn", slot));
        // Leaves time for the reward to be paid before the next slot is looked at.
        player.Wait(kSecondsUntilPaid);
    }
}

void OpenChests(Player& player) {
    constexpr std::array kNames{"Normal", "Rare", "Epic"};
    // The index picks both the chest and its name in kNames, so the two orders must agree. Beyond
    // the three names, at() throws.
    for (int index = 0; index < Chests::Count(); ++index) {
        if (Chests::ModeOf(index) != ChestButtonMode::Key && Chests::ModeOf(index) != ChestButtonMode::Free) continue;
        Press(player, "MainPage/shopBtn");
        AwaitInput(player);
        const ChestButtonMode mode = Chests::ModeOf(index);  // A task's key may have landed meanwhile.
        Press(player, fmt::format("{}/{}Button", kNames.at(index), mode == ChestButtonMode::Key ? "Key" : "Free"));
        if (mode == ChestButtonMode::Free) Press(player, "ShopFreeBoxAffirmPop/btnFree");
        // A chest that opened shows this page. Without the check a lost tap would pass for a
        // success.
        if (std::ranges::count(OpenPages(), "ShopOpenBoxPage") == 0) throw CommandError("the chest did not open");
        return;
    }
}

void CollectStars(Player& player) {
    if (RecordManager::Data().seasonPassState < SeasonPassState::Enable) return;
    // The first part of a star within reach is tapped, and the errand ends there.
    for (StarItem* star : Scene::Root().GetAllInChildren<StarItem>())
        for (AnchoredRect* part : star->Object().GetAllInChildren<AnchoredRect>())
            if (IsWithinReach(*part)) return TapControl(player, *part);
}

void ClaimSeasonRewards(Player& player) {
    const RecordData& record = RecordManager::Data();
    // The number of claimed rewards is also the zero-based cell of the next one: after 2 claims,
    // "Cell 2" is the third. Nothing is left once the claims have caught up with the season level.
    const int claimed = record.FreeSeasonReward.ClaimedCount();
    if (record.seasonPassState != SeasonPassState::CanClaim || claimed >= record.CurrentSeasonLevel) return;
    Press(player, "MainPage/seasonPassBtn");
    Press(player, fmt::format("Cell {}/freeButton", claimed));
}

}  // namespace Playtest::Errands
