#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

struct FrameStatistics {
    void Count(std::size_t trianglesOfCall) {
        ++drawCalls;
        triangles += static_cast<int>(trianglesOfCall);
    }

    int drawCalls = 0;
    int triangles = 0;
};

/// What the screen showed: red, green and blue bytes, in rows from the top.
struct Screenshot {
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

/// Paints the scene with OpenGL ES 3.0 and only reads it. It needs a window's context for its whole life, and so does
/// every texture and mesh that it has drawn.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws every camera and then the overlay.
    FrameStatistics DrawFrame();
    /// Waits until the device has done all that it was given.
    void Finish();
    Screenshot Capture();

private:
    class Painter;
    std::unique_ptr<Painter> painter;
};

}  // namespace Engine
