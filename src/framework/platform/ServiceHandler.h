#pragma once

#include "engine/scene/Component.h"
#include "framework/platform/MainActivity.h"

namespace Orvane {

/// The handler behind a platform service's facade: none until it is chosen, and none again once it has ended.
template <class Interface>
class ServiceHandler {
public:
    /// Both are singletons.
    template <class Android, class Simulating>
    Interface& Choose() {
        MainActivity::Exists() ? Take(Android::Instance()) : Take(Simulating::Instance());
        return *handler;
    }

    Interface* Get() const { return component ? handler : nullptr; }

private:
    void Take(auto& chosen) {
        handler = &chosen;
        component = &chosen;
    }

    Interface* handler = nullptr;
    Handle<Component> component;
};

}  // namespace Orvane
