#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A sound or a tune, by its resource path. It is only a name: nothing is read until a source plays it.
class AudioClip {
public:
    /// No clip.
    AudioClip() = default;
    /// "Audio/click"; an empty path is no clip.
    explicit AudioClip(std::string path) : path(std::move(path)) {}
    /// "click"; an empty name is no clip.
    static AudioClip Named(std::string_view name) {
        return AudioClip(name.empty() ? "" : "Audio/" + std::string(name));
    }

    const std::string& Path() const { return path; }
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string path;
};

}  // namespace Engine
