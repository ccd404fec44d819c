/*
 * Keeps pictures from files on the device within a budget of pixels, with `held` ordered by last
 * use. `Prepare` moves the list's pictures to the back, starts all missing decodings before it
 * waits for any, and in between lets `DropOldest` release copies from the front.
 */
#include "engine/render/gl/GlPictures.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// 42 MB with their mipmaps, and more than the fullest screen shows.
constexpr int kMostPixels = 8'000'000;

}  // namespace

void GlPictures::Prepare(const DrawList& list) {
    std::vector<const Texture*> decodings;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* picture = batch.state.texture;
        if (!picture || picture->file.empty()) continue;
        // Nothing erased means the picture was not held. A second batch with the same picture
        // finds it here, so it is decoded once.
        const bool isNew = std::erase(held, picture) == 0;
        held.push_back(picture);
        if (isNew && !picture->gpu) {
            picture->DecodeAhead();
            decodings.push_back(picture);
        }
    }
    if (decodings.empty()) return;
    DropOldest(decodings.size());
    for (const Texture* picture : decodings) picture->AwaitDecoding();
}

void GlPictures::DropOldest(std::size_t inUse) {
    // Counts the largest level only: 2000 by 1000 takes 2,000,000 of the budget.
    const auto pixelsOf = [](const Texture* picture) { return picture->Width() * picture->Height(); };
    int pixels = 0;
    for (const Texture* picture : held) pixels += pixelsOf(picture);
    for (; pixels > kMostPixels && held.size() > inUse; held.erase(held.begin())) {
        pixels -= pixelsOf(held.front());
        held.front()->gpu.reset();
    }
}

}  // namespace Engine
