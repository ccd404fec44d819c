#pragma once

#include "data/NamedEnum.h"

namespace Railway {

/// The ways out of the station: disappointed from the `Entrance`, angry from the `Hall`, off a train from the
/// `Platform`, or just passing by.
NAMED_ENUM(PassengerRouteType, None, Entrance, Hall, Platform, Wander);

}  // namespace Railway
