#pragma once

#include <span>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of a component `T` whose active and enabled instances can be gone through without searching the scene.
template <class T>
class Enlisted : public Component {
public:
    /// In the order in which they were enabled. Do not enable or disable one while looping over this.
    static std::span<T* const> All() { return PerRun<Roll>(); }

private:
    struct Roll : std::vector<T*> {};

    void OnEnable() final { PerRun<Roll>().push_back(static_cast<T*>(this)); }
    void OnDisable() final { std::erase(PerRun<Roll>(), this); }
};

}  // namespace Engine
