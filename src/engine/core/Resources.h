#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"

/// The files of the assets folder. A `file` is relative to that folder and has its ending; a resource `path` has none.
namespace Engine::Resources {

std::filesystem::path Locate(std::string_view file);
bool Exists(std::string_view file);
/// The bytes of a file, or nothing when there is none.
std::optional<std::string> TryRead(std::string_view file);
/// For a file that the game cannot do without: a `FatalError` names it when it is missing.
std::string Read(std::string_view file);
/// A `FatalError` names the file when it is missing or is not JSON. Comments are allowed.
Json ReadJson(std::string_view file);
/// Raises the `FatalError` for a file that cannot be used.
[[noreturn]] void FailDamaged(std::string_view file, std::string_view reason);

/// The resource path behind an address, which is that path with an ending.
std::string PathOfAddress(std::string_view address);

/// The shared `T` at a path, loaded once a run by `static std::shared_ptr<T> T::Load(const std::string& path)`.
/// Empty when there is no such resource.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    struct Cache : std::unordered_map<std::string, std::shared_ptr<T>> {};
    Cache& cache = PerRun<Cache>();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<T> resource = T::Load(path);
    if (resource) cache.emplace(path, resource);
    return resource;
}

/// For the application alone.
void SetFolder(std::filesystem::path folder);

}  // namespace Engine::Resources
