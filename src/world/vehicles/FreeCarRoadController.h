#pragma once

#include "engine/scene/Component.h"
#include "world/RandomInterval.h"

namespace Engine {
class BezierPath;
}

namespace Railway {

/// Sends passing cars and buses along the first path on or below its object.
class FreeCarRoadController : public Component {
public:
    RandomInterval interval;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<BezierPath> path;
};

}  // namespace Railway
