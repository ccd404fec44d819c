#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/Signal.h"
#include "framework/Namespaces.h"

namespace Orvane {

namespace GameEvent {
inline constexpr const char* ON_PURCHASE_SUCC = "OnPurchaseSucc";
inline constexpr const char* ON_PURCHASE_FAILED = "OnPurchaseFailed";
}  // namespace GameEvent

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

/// The table behind `Messenger`, in which a signature is the index of a payload's type.
namespace MessengerInternal {

struct ListenerException : std::logic_error {
    using std::logic_error::logic_error;
};
struct BroadcastException : std::logic_error {
    using std::logic_error::logic_error;
};

inline constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

using Payload = std::variant<std::monostate, int, float, bool, std::string>;
using Callback = std::function<void(const Payload&)>;

template <class... T>
std::size_t SignatureOf() {
    return Payload(std::remove_cvref_t<T>{}...).index();
}

/// A null owner is a listener for the whole run.
void AddListener(const std::string& eventType, const Tracked* owner, std::size_t signature, Callback callback);
void RemoveListener(const std::string& eventType, const Tracked& owner, std::size_t signature);

template <class... T>
void AddListener(const std::string& eventType, const Tracked* owner, std::function<void(T...)> handler) {
    AddListener(eventType, owner, SignatureOf<T...>(), [handler]([[maybe_unused]] const Payload& payload) {
        handler(std::get<std::remove_cvref_t<T>>(payload)...);
    });
}

}  // namespace MessengerInternal

/// The event bus. An event has a name and either no payload or one `int`, `float`, `bool` or `std::string`; the first
/// listener's parameter settles which. Listeners are called at once, in the order they were added, and end with their
/// owner. Mixing payloads under one name is a programming error and throws.
///
///     Messenger::AddListener("OnCashUpdate", *this, &MainInfoBarPage::OnCashUpdate);
///     Messenger::Broadcast("OnCashUpdate", cash);
namespace Messenger {

template <class Lambda>
void AddListener(const std::string& eventType, const Tracked& owner, Lambda handler) {
    MessengerInternal::AddListener(eventType, &owner, std::function(std::move(handler)));
}
template <class Owner, class Class, class... T>
void AddListener(const std::string& eventType, Owner& owner, void (Class::*method)(T...)) {
    AddListener(eventType, owner, [&owner, method](T... payload) { (owner.*method)(payload...); });
}
/// For a function that needs nothing that could end before the run does.
template <class Function>
void AddUnownedListener(const std::string& eventType, Function handler) {
    MessengerInternal::AddListener(eventType, nullptr, std::function(std::move(handler)));
}

/// Removes the listener with a payload `T` that this owner added last. Throws for a name that nobody listens to.
template <class T>
void RemoveListener(const std::string& eventType, const Tracked& owner) {
    MessengerInternal::RemoveListener(eventType, owner, MessengerInternal::SignatureOf<T>());
}

/// Listeners that are added or removed meanwhile count from the next broadcast on.
void Broadcast(const std::string& eventType, const MessengerInternal::Payload& payload,
               MessengerMode mode = MessengerInternal::DEFAULT_MODE);
void Broadcast(const std::string& eventType, MessengerMode mode = MessengerInternal::DEFAULT_MODE);

}  // namespace Messenger
}  // namespace Orvane
