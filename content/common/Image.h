#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// An sRGB colour whose channels are not multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory. (0, 0) is its top left corner.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image FromPng(std::string_view bytes);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Lays `picture` over this image, which must be opaque there, with its top left corner at (left, top).
    void Draw(const Image& picture, int left, int top);

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Content
