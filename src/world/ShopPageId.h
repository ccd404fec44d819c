#pragma once

namespace Railway {

/// The shop's sections from top to bottom. `Blank` is the room under the last one.
enum class ShopPageId { Chest, Shopwindow, SeasonPass, Diamond, Pack, SpBuilding, Offline, VIP, Ticket, Cash, Blank };

}  // namespace Railway
