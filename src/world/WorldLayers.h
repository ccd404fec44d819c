/*
 * Keeps the names of the world's layers in one place, and looks them up at each call.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "framework/Namespaces.h"

namespace Railway::WorldLayers {

inline Layer Facilities() {
    return Layer::Named("Facilities");
}
inline Layer Ground() {
    return Layer::Named("Ground");
}
/// The staff too.
inline Layer Passengers() {
    return Layer::Named("Passengers");
}

}  // namespace Railway::WorldLayers
