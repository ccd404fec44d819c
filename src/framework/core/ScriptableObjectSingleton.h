#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// Finds the configuration asset of a class: "GooglePlay/<class>.json", or else "<class>.json".
namespace ResourcesManager {

/// Hands the asset's JSON to `read`; false when there is no such asset. A failure of `read` becomes a `FatalError` that
/// names the file.
bool ReadAsset(const std::type_info& type, const std::function<void(const Json&)>& read);
[[noreturn]] void FailMissing(const std::type_info& type);

/// Made by `from_json(const Json&, T&)` over the class's defaults. Null when there is no such asset.
template <class T>
std::unique_ptr<T> GetAsset() {
    auto asset = std::make_unique<T>();
    return ReadAsset(typeid(T), [&](const Json& json) { from_json(json, *asset); }) ? std::move(asset) : nullptr;
}

}  // namespace ResourcesManager

/// Base of a configuration asset that is loaded on first use and shared for the run.
template <class T>
class ScriptableObjectSingleton {
public:
    /// A missing asset is a `FatalError`.
    static T& Instance() {
        if (T* asset = InstanceOrNull()) [[likely]]
            return *asset;
        ResourcesManager::FailMissing(typeid(T));
    }

    /// Null while the asset is missing; each call tries again.
    static T* InstanceOrNull() {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.m_Lock);
        if (!slot.m_Instance) slot.m_Instance = ResourcesManager::GetAsset<T>();
        return slot.m_Instance.get();
    }

private:
    struct Slot {
        std::mutex m_Lock;
        std::unique_ptr<T> m_Instance;
    };
};

/// For a `from_json`: a member that the object lacks keeps its default, and a mistyped one is named in the error.
template <class T>
void ReadMember(const Json& object, const char* key, T& member) try {
    if (const auto found = object.find(key); found != object.end()) found->get_to(member);
} catch (const std::exception& error) {
    throw std::runtime_error(std::string(key) + ": " + error.what());
}

}  // namespace Orvane
