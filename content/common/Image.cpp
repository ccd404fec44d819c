/*
 * Decodes, encodes and composes pictures held as rows of four-byte pixels. The stb functions do
 * the PNG work on memory, and failures surface as BakeError.
 */
#include "content/common/Image.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "content/common/Bake.h"

namespace Content {

Image::Image(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Image Image::FromPng(std::string_view bytes) {
    Image image;
    // Four channels are requested whatever the picture has, so that the result can be read as an
    // array of Pixel.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) throw BakeError(fmt::format("not a picture: {}", stbi_failure_reason()));
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    image.pixels.assign(first, first + image.width * image.height);
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The encoder hands over its output through `append`, and a stride of 0 means rows without
    // gaps.
    if (!stbi_write_png_to_func(append, &bytes, width, height, STBI_rgb_alpha, pixels.data(), 0))
        throw BakeError("cannot encode a picture");
    return bytes;
}

void Image::Draw(const Image& picture, int left, int top) {
    // The loop bounds clip the picture to this image, so it may hang over any edge.
    for (int y = std::max(top, 0); y < std::min(top + picture.height, height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + picture.width, width); ++x) {
            const Pixel over = picture.At(x - left, y - top);
            Pixel& under = At(x, y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                under.*channel = (over.*channel * over.a + under.*channel * (255 - over.a) + 127) / 255;
        }
}

}  // namespace Content
