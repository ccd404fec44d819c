#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

using Action = std::function<void()>;

/// A list of listeners, called in the order they were added. A listener ends with its owner.
///
///     btnClose->onClick.Add(*this, &RatePage::OnCloseClick);
///     toggle->onChanged.Add(*this, [this](bool on) { ... });
template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    void Add(const Tracked& owner, Function function) { Append({owner, true, std::move(function)}); }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    /// For a function that needs nothing that could end before the signal does.
    void AddUnowned(Function function) { Append({nullptr, false, std::move(function)}); }

    /// Removes every listener of this owner.
    void Remove(const Tracked& owner) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->owner == &owner; });
    }
    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    /// Listeners that are added or removed meanwhile count from the next call on.
    void operator()(Args... args) const {
        // Most signals have a listener or two, and some are called in every frame: those are copied without the heap.
        constexpr std::size_t kMostWithoutHeap = 4;
        if (listeners.size() > kMostWithoutHeap) return CallEach(std::vector(listeners), args...);
        std::array<std::shared_ptr<Listener>, kMostWithoutHeap> few;
        std::ranges::copy(listeners, few.begin());
        CallEach(few, args...);
    }

private:
    struct Listener {
        Handle<const Tracked> owner;
        bool isOwned;
        Function function;

        bool IsAlive() const { return !isOwned || owner; }
    };

    static void CallEach(const auto& snapshot, const Args&... args) {
        for (const auto& listener : snapshot)
            if (listener && listener->IsAlive()) listener->function(args...);
    }

    void Append(Listener listener) {
        std::erase_if(listeners, [](const auto& old) { return !old->IsAlive(); });
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A callback to hand to something that may outlive `owner`: it does nothing once the owner is gone.
/// `function` is a lambda or a method of the owner.
template <class Owner, class Function>
auto WhileAlive(Owner& owner, Function function) {
    return [handle = Handle<Owner>(owner), function = std::move(function)](auto&&... args) {
        if (!handle) return;
        if constexpr (std::is_member_function_pointer_v<Function>)
            (handle.Get()->*function)(args...);
        else
            function(args...);
    };
}

}  // namespace Engine
