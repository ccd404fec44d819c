#pragma once

#include "data/config/StoreConfig.h"

namespace Railway {

/// What would open a chest now. Only the normal chest is ever free.
enum class ChestButtonMode {
    Key,
    Free,
    Video,     ///< While the next free chest cools down.
    Diamonds,  ///< For the normal chest: until the free ones are refilled.
};

/// The ways to pay for a chest, which the shop, the pop-up and the opening page share. Each ends on the opening page.
/// A chest's index is its place in `StoreConfig::TrainBoxes`.
namespace Chests {

inline constexpr int kNormal = 0;

int Count();
const StoreConfig::TrainBox& At(int index);
int KeyCount(int index);
ChestButtonMode ModeOf(int index);
std::string KeySprite(int index);

/// Does nothing without a key.
void OpenWithKey(int index);
/// Starts the cooldown. Does nothing unless a free chest is ready.
void OpenFree();
/// Takes one of the free chests and leaves their cooldown as it is.
void OpenForVideo();
/// Once the diamonds have been taken.
void OpenBought(int index);

}  // namespace Chests
}  // namespace Railway
