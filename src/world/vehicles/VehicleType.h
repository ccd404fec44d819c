#pragma once

namespace Railway {

/// How passengers come to an entrance. With `None` and `Subway` they come on foot.
enum class VehicleType { None, Bus, Car, Subway };

}  // namespace Railway
