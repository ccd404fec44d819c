#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Base of everything that a `Handle` can refer to and that can own listeners, tweens and routines. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Handle;

    /// By slot. A slot's number goes up when its object ends, which empties every handle that holds the old one.
    static std::vector<std::uint32_t> generations;
    std::uint32_t slot;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that may be kept across frames: it reads as empty once its object is destroyed.
/// Using an empty handle throws, so the frame logs the mistake and goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : object(target) {
        if (!target) return;
        slot = static_cast<const Tracked*>(target)->slot;
        generation = Tracked::generations[slot];
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return object && Tracked::generations[slot] == generation ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* alive = Get()) [[likely]]
            return alive;
        ThrowEmptyHandle(typeid(T*));
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace Engine
