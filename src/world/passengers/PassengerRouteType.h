#pragma once

namespace Railway {

enum class PassengerRouteType {
    None,
    Entrance,  ///< Leaving disappointed.
    Hall,      ///< Leaving angry.
    Platform,
    Wander,
};

}  // namespace Railway
