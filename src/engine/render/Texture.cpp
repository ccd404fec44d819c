/*
 * Holds a texture's pixels in main memory and tracks which rows have yet to reach the graphics
 * device. Load reads just the size of a picture; its pixels are decoded when At first needs them,
 * or earlier on another thread by DecodeAhead. Writes widen a range of rows, which Apply hands
 * over for upload while raising the revision. The decoding thread fills the same buffers that the
 * other methods use, so these must wait for it before they touch them.
 */
#include "engine/render/Texture.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <glm/gtc/packing.hpp>
#include <stb_image.h>

#include "engine/core/Resources.h"
#include "engine/render/Color32.h"

namespace Engine {
namespace {

// Copying bytes avoids reading or writing a wider type through a pointer that may not be aligned
// for it.
template <class T>
void Store(std::uint8_t* bytes, const T& value) {
    std::memcpy(bytes, &value, sizeof value);
}

template <class T>
T Fetch(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width(std::max(width, 1)), height(std::max(height, 1)), format(format) {
    // Not every device can filter floats.
    if (format == TextureFormat::Rgba32F) filter = Filter::Nearest;
}

// A file that does not exist gives null, while one whose header cannot be read counts as damaged.
std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = path + ".png";
    if (!Resources::Exists(file)) return nullptr;
    int width = 0, height = 0;
    if (!stbi_info(Resources::Locate(file).c_str(), &width, &height, nullptr))
        Resources::FailDamaged(file, stbi_failure_reason());
    auto texture = std::make_shared<Texture>(width, height);
    texture->file = file;
    texture->filter = Filter::Mipmaps;
    return texture;
}

void Texture::SetPixel(int x, int y, Color color) {
    std::uint8_t* bytes = At(x, y);
    switch (format) {
        case TextureFormat::Rgba8: Store(bytes, Color32(color)); break;
        case TextureFormat::Rgba16F: Store(bytes, glm::packHalf4x16({color.r, color.g, color.b, color.a})); break;
        case TextureFormat::Rgba32F: Store(bytes, color); break;
        default: throw std::logic_error("This texture holds no colours");
    }
    written.Include({y, y + 1});
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* bytes = At(x, y);
    switch (format) {
        case TextureFormat::Rgba8: return Fetch<Color32>(bytes).ToColor();
        case TextureFormat::Rgba16F: {
            const Vector4 value = glm::unpackHalf4x16(Fetch<glm::uint64>(bytes));
            return {value.r, value.g, value.b, value.a};
        }
        case TextureFormat::Rgba32F: return Fetch<Color>(bytes);
        default: throw std::logic_error("This texture holds no colours");
    }
}

void Texture::SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> bytes) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    const std::size_t rowSize = static_cast<std::size_t>(blockWidth) * BytesPerPixel();
    // A negative x or y is left to At, which throws on the first row, before anything is copied.
    if (x + blockWidth > width || y + blockHeight > height || bytes.size() < rowSize * blockHeight)
        throw std::out_of_range("The block does not fit the texture");
    for (int row = 0; row < blockHeight; ++row) std::memcpy(At(x, y + row), &bytes[row * rowSize], rowSize);
    written.Include({y, y + blockHeight});
}

void Texture::Apply() {
    if (written.first == written.end) return;
    // Rows still waiting from an earlier Apply stay in the range, and `written` starts again
    // empty.
    toUpload.Include(std::exchange(written, {}));
    ++revision;
}

// An empty range is replaced, not joined, or its zero would pull the start to row 0. Adding {2, 3}
// to {5, 6} gives {2, 6}, with the rows between. `other` must not be empty itself.
void Texture::Rows::Include(Rows other) {
    *this = first == end ? other : Rows{std::min(first, other.first), std::max(end, other.end)};
}

int Texture::Levels() const {
    // Counts the halvings down to one pixel: 256 gives 9 levels, cut to kMipmapLevels, and 2 gives
    // just 2.
    const int fullChain = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    return filter == Filter::Mipmaps ? std::min(kMipmapLevels, fullChain) : 1;
}

int Texture::BytesPerPixel() const {
    switch (format) {
        case TextureFormat::Rgba16F: return 8;
        case TextureFormat::Rgba32F: return 16;
        case TextureFormat::DistanceField: return 1;
        default: return 4;
    }
}

std::uint8_t* Texture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) throw std::out_of_range("The pixel is outside the texture");
    if (y < firstRow) throw std::logic_error("Those pixels are on the graphics device alone");
    // The thread may be filling `pixels` right now, so this must come before the test for
    // emptiness.
    AwaitDecoding();
    if (pixels.empty() && !file.empty()) Decode();
    // A large table that is filled from the top takes memory only as far as it has come.
    const std::size_t rowSize = static_cast<std::size_t>(width) * BytesPerPixel();
    const std::size_t row = y - firstRow;
    // Room for all remaining rows is reserved at once, so growing does not move the pixels. Added
    // rows are zeros: with firstRow 10, asking for row 12 makes the buffer three rows long.
    pixels.reserve((height - firstRow) * rowSize);
    if (pixels.size() < (row + 1) * rowSize) pixels.resize((row + 1) * rowSize);
    return &pixels[row * rowSize + x * BytesPerPixel()];
}

void Texture::DropRowsBefore(int row) const {
    const std::size_t rowSize = static_cast<std::size_t>(width) * BytesPerPixel();
    // Rows already dropped count for nothing, and no more can go than the buffer holds.
    const std::size_t dropped =
        std::min(static_cast<std::size_t>(std::max(row - firstRow, 0)) * rowSize, pixels.size());
    if (dropped == 0) return;
    // Erasing in place would keep the memory, so the rest moves to a new buffer. At subtracts
    // firstRow, which therefore has to change together with it.
    std::vector<std::uint8_t> kept;
    kept.reserve((height - row) * rowSize);
    kept.assign(pixels.begin() + static_cast<std::ptrdiff_t>(dropped), pixels.end());
    pixels = std::move(kept);
    firstRow = row;
}

void Texture::Reduce() const {
    const int channels = BytesPerPixel();
    reduced.clear();
    reduced.reserve(Levels());
    const std::uint8_t* above = pixels.data();
    glm::ivec2 aboveSize(width, height);
    for (int level = 1; level < Levels(); ++level) {
        // Halving rounds down but stops at 1, so a 5 by 1 level is followed by 2 by 1, and the
        // fifth column is left out.
        const glm::ivec2 size = glm::max(aboveSize / 2, 1);
        std::vector<std::uint8_t>& below = reduced.emplace_back(static_cast<std::size_t>(size.x) * size.y * channels);
        const auto row = [&](int y) { return above + static_cast<std::size_t>(y) * aboveSize.x * channels; };
        std::uint8_t* out = below.data();
        for (int y = 0; y < size.y; ++y) {
            const std::uint8_t* top = row(2 * y);
            // The limit matters only when the level above is one pixel high or wide: that row or
            // column then counts twice.
            const std::uint8_t* bottom = row(std::min(2 * y + 1, aboveSize.y - 1));
            for (int x = 0; x < size.x; ++x) {
                const int left = 2 * x * channels, right = std::min(2 * x + 1, aboveSize.x - 1) * channels;
                // Adding 2 before dividing by 4 rounds to the nearest: 10, 11, 11, 11 sum to 43
                // and give 11, not 10.
                for (int channel = 0; channel < channels; ++channel, ++out)
                    *out = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] +
                                                      bottom[left + channel] + bottom[right + channel] + 2) /
                                                     4);
            }
        }
        above = below.data();
        aboveSize = size;
    }
}

void Texture::DecodeAhead() const {
    if (decoding.valid() || file.empty() || gpu || !pixels.empty()) return;
    // An exception in the thread is kept in the future and comes out in AwaitDecoding.
    decoding = std::async(std::launch::async, [this] {
        Decode();
        if (Levels() > 1) Reduce();
    });
}

void Texture::ForgetDecoded() const {
    // A picture changed through Apply is kept, since decoding the file again would lose the
    // changes.
    if (file.empty() || revision != 0 || gpu) return;
    AwaitDecoding();
    // Assigning a new vector gives the memory back, where clearing would keep it.
    pixels = std::vector<std::uint8_t>();
    reduced = {};
}

void Texture::AwaitDecoding() const {
    // Taking the result also makes the future invalid, so later calls return at once.
    if (decoding.valid()) decoding.get();
}

void Texture::Decode() const {
    int fileWidth = 0, fileHeight = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(Resources::Locate(file).c_str(), &fileWidth, &fileHeight, nullptr, 4), stbi_image_free);
    // The size was given out since Load, so a file that has another by now is refused.
    if (!decoded || fileWidth != width || fileHeight != height) Resources::FailDamaged(file, "it cannot be decoded");
    pixels.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
    // Multiplies the colours by alpha, rounding to the nearest: 201 at alpha 128 is 100.9 and
    // becomes 101. Alpha itself stays.
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
}

}  // namespace Engine
