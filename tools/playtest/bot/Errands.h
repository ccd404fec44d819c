#pragma once

#include <optional>

#include "tools/playtest/Player.h"

// What the bot does. It reads the game's state to decide, but changes it only by taps. Each errand starts at the main
// screen, does nothing if there is nothing to do, may leave pages open, and throws when a tap does not get through.
namespace Playtest::Errands {

/// Taps at a human pace, once the pages take input.
void Press(Player& player, const std::string& path);

// Rewards.cpp
void ClaimTasks(Player& player);
/// With keys, and the free one.
void OpenChests(Player& player);
/// Those in view.
void CollectStars(Player& player);
void ClaimSeasonRewards(Player& player);

// Fleet.cpp
void RaiseTrainStars(Player& player);
/// Puts each train on the road that pays it best, and spreads the trains over the day.
void FillTimetable(Player& player);

// Shopping.cpp

/// The next level of a facility, or the next road.
struct Wish {
    static constexpr int kRoad = 0;

    int facilityId = kRoad;
    int price = 0;
};
/// What to save for: the cheapest thing, where what a task asks for counts as much cheaper than it is. None while
/// everything waits for a build, and once there is nothing left to buy.
std::optional<Wish> NextWish();
/// Whether any level could be bought just now, wished for or not.
bool CanBuyAnything();
/// Buys wishes for as long as the cash lasts and they are on the same page, and tells of each.
void GoShopping(Player& player, const std::function<void(const Wish&)>& onBought);

}  // namespace Playtest::Errands
