#include "framework/core/Messenger.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Orvane {
namespace MessengerInternal {
namespace {

constexpr const char* kSignatureNames[] = {"Action", "Action<int>", "Action<float>", "Action<bool>", "Action<string>"};

struct Listener {
    std::optional<Handle<const Tracked>> owner;
    Callback callback;

    bool HasEnded() const { return owner && !*owner; }
};

struct Event {
    std::size_t signature;
    std::vector<Listener> listeners;
};

struct EventTable : std::unordered_map<std::string, Event> {};

/// Null when no listener of that name is left.
Event* FindEvent(const std::string& eventType) {
    EventTable& eventTable = PerRun<EventTable>();
    const auto found = eventTable.find(eventType);
    if (found == eventTable.end()) return nullptr;
    std::erase_if(found->second.listeners, std::mem_fn(&Listener::HasEnded));
    if (!found->second.listeners.empty()) return &found->second;
    eventTable.erase(found);
    return nullptr;
}

void CheckSignature(const std::string& eventType, const Event& event, std::size_t signature, const char* verb,
                    const char* participle) {
    if (signature == event.signature) return;
    throw ListenerException(
        fmt::format("Attempting to {} listener with inconsistent signature for event type {}. Current listeners have "
                    "type {} and listener being {} has type {}",
                    verb, eventType, kSignatureNames[event.signature], participle, kSignatureNames[signature]));
}

}  // namespace

void AddListener(const std::string& eventType, const Tracked* owner, std::size_t signature, Callback callback) {
    Event* event = FindEvent(eventType);
    if (!event) event = &(PerRun<EventTable>()[eventType] = {signature, {}});
    CheckSignature(eventType, *event, signature, "add", "added");
    event->listeners.push_back({owner ? std::optional(Handle(owner)) : std::nullopt, std::move(callback)});
}

void RemoveListener(const std::string& eventType, const Tracked& owner, std::size_t signature) {
    Event* event = FindEvent(eventType);
    if (!event)
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.", eventType));
    CheckSignature(eventType, *event, signature, "remove", "removed");
    auto& listeners = event->listeners;
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const Listener& each) { return each.owner && each.owner->Get() == &owner; });
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

}  // namespace MessengerInternal

void Messenger::Broadcast(const std::string& eventType, const MessengerInternal::Payload& payload, MessengerMode mode) {
    using namespace MessengerInternal;
    const Event* event = FindEvent(eventType);
    if (!event && mode == MessengerMode::REQUIRE_LISTENER)
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", eventType));
    if (!event) return;
    if (event->signature != payload.index())
        throw BroadcastException(fmt::format(
            "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));

    const std::vector<Listener> snapshot = event->listeners;
    for (const Listener& listener : snapshot)
        if (!listener.HasEnded()) listener.callback(payload);
}

void Messenger::Broadcast(const std::string& eventType, MessengerMode mode) {
    Broadcast(eventType, std::monostate(), mode);
}

}  // namespace Orvane
