/*
 * Keeps a table from event names to listeners and calls them synchronously on a broadcast. Lookups
 * go through FindEvent, which first drops the listeners whose owners have ended; adding, removing
 * and broadcasting then compare signatures. The first listener sets an event's signature, which
 * holds until no listener is left. A broadcast walks a copy of the list, so callbacks may change
 * the table.
 */
#include "framework/core/Messenger.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Orvane {
namespace MessengerInternal {
namespace {

// Indexed by signature, so the order must be that of the alternatives in Payload.
constexpr const char* kSignatureNames[] = {"Action", "Action<int>", "Action<float>", "Action<bool>", "Action<string>"};

struct Listener {
    std::optional<Handle<const Tracked>> owner;
    Callback callback;

    // A listener without an owner never ends; one whose owner is set but whose handle has become
    // empty has ended.
    bool HasEnded() const { return owner && !*owner; }
};

struct Event {
    std::size_t signature;
    std::vector<Listener> listeners;
};

struct EventTable : std::unordered_map<std::string, Event> {};

/// Without the listeners whose owners have ended, which may leave none. Null for a name that the table lacks.
Event* FindEvent(const std::string& eventType) {
    EventTable& eventTable = PerRun<EventTable>();
    const auto found = eventTable.find(eventType);
    if (found == eventTable.end()) return nullptr;
    std::erase_if(found->second.listeners, std::mem_fn(&Listener::HasEnded));
    // The pointer survives the adding of other events, but not the erasing of this one.
    return &found->second;
}

void CheckSignature(const std::string& eventType, const Event& event, std::size_t signature, const char* verb,
                    const char* participle) {
    if (signature == event.signature) return;
    throw ListenerException(
        fmt::format("Attempting to {} listener with inconsistent signature for event type {}. Current listeners have "
                    "type {} and listener being {} has type {}",
                    verb, eventType, kSignatureNames[event.signature], participle, kSignatureNames[signature]));
}

Event& OnListenerAdding(const std::string& eventType, std::size_t signature) {
    Event* event = FindEvent(eventType);
    // With no live listener left the name starts afresh, so an event that carried an int may now
    // carry a string.
    if (!event || event->listeners.empty()) return PerRun<EventTable>()[eventType] = {signature, {}};
    CheckSignature(eventType, *event, signature, "add", "added");
    return *event;
}

Event& OnListenerRemoving(const std::string& eventType, std::size_t signature) {
    Event* event = FindEvent(eventType);
    if (!event)
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.", eventType));
    // The entry still exists, but its listeners have gone with their owners.
    if (event->listeners.empty())
        throw ListenerException(fmt::format(
            "Attempting to remove listener with for event type {} but current listener is null.", eventType));
    CheckSignature(eventType, *event, signature, "remove", "removed");
    return *event;
}

void OnListenerRemoved(const std::string& eventType) {
    // FindEvent cannot return null here, since OnListenerRemoving has just found the entry.
    if (FindEvent(eventType)->listeners.empty()) PerRun<EventTable>().erase(eventType);
}

void OnBroadcasting(const std::string& eventType, MessengerMode mode) {
    if (mode != MessengerMode::REQUIRE_LISTENER) return;
    if (const Event* event = FindEvent(eventType); !event || event->listeners.empty())
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", eventType));
}

BroadcastException CreateBroadcastSignatureException(const std::string& eventType) {
    return BroadcastException(fmt::format(
        "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
}

/// A copy, so that the listeners may add and remove others.
std::vector<Listener> GetInvocationList(const std::string& eventType, std::size_t signature) {
    const Event* event = FindEvent(eventType);
    // Tested before the signature, so that one left behind by ended listeners cannot cause a
    // throw.
    if (!event || event->listeners.empty()) return {};
    if (event->signature != signature) throw CreateBroadcastSignatureException(eventType);
    return event->listeners;
}

}  // namespace

void AddListener(const std::string& eventType, const Tracked* owner, std::size_t signature, Callback callback) {
    // A null owner is stored as nullopt, because an empty handle would count as ended.
    OnListenerAdding(eventType, signature)
        .listeners.push_back({owner ? std::optional(Handle(owner)) : std::nullopt, std::move(callback)});
}

void RemoveListener(const std::string& eventType, const Tracked& owner, std::size_t signature) {
    auto& listeners = OnListenerRemoving(eventType, signature).listeners;
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const Listener& each) { return each.owner && each.owner->Get() == &owner; });
    // The base of a reverse iterator lies one past its element, hence the extra step: in [A, B, A]
    // the match at index 2 has base 3, and the next one has base 2. If the owner has no listener
    // here, nothing is removed.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    OnListenerRemoved(eventType);
}

}  // namespace MessengerInternal

void Messenger::Broadcast(const std::string& eventType, const MessengerInternal::Payload& payload, MessengerMode mode) {
    using namespace MessengerInternal;
    OnBroadcasting(eventType, mode);
    // The owner is tested again before each call, because an earlier callback may have ended it.
    for (const Listener& listener : GetInvocationList(eventType, payload.index()))
        if (!listener.HasEnded()) listener.callback(payload);
}

void Messenger::Broadcast(const std::string& eventType, MessengerMode mode) {
    Broadcast(eventType, std::monostate(), mode);
}

}  // namespace Orvane
