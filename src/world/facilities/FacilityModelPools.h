#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/pool/Pool.h"

namespace Railway {

/// One pool for each model of the facilities, shared by all of them. A model goes back by being switched off.
class FacilityModelPools {
public:
    explicit FacilityModelPools(SceneObject& container) : container(container) {}

    /// A copy, shown as a child of `parent`. Null, and a line in the log, when there is no such model.
    SceneObject* Take(const std::string& modelPath, SceneObject& parent);

private:
    Pool* InitModelPool(const std::string& modelPath);

    SceneObject& container;
    std::unordered_map<std::string, std::unique_ptr<Pool>> modelPools;
};

}  // namespace Railway
