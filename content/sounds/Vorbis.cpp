/*
 * Turns a wave into Ogg Vorbis bytes and back with libsndfile, each time through a MemoryFile
 * opened by its path. Encoding writes the frames, closes the file, reads its bytes back and then
 * rewrites the page headers, since the same wave would otherwise give different bytes from run to
 * run.
 */
#include "content/sounds/Vorbis.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>

#include <sndfile.hh>

#include "content/common/Bake.h"
#include "content/common/MemoryFile.h"

namespace Content {
namespace {

SndfileHandle Open(const MemoryFile& file, int mode) {
    // libsndfile keeps the outcome of an opening in a global.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SndfileHandle sound(file.Path(), mode, mode == SFM_WRITE ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : 0, 2, kSampleRate);
    if (sound.error()) throw BakeError(sound.strError());
    return sound;
}

// Ogg's CRC takes the highest bit first, starts at 0 and is not inverted at the end, so zlib's
// crc32 gives other values. The single byte 1 gives 0x04C11DB7.
std::uint32_t PageChecksum(std::span<const char> page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04C11DB7u : 0);
    }
    return sum;
}

/// The encoder numbers its stream by the clock. The offsets are those of an Ogg page's header (RFC 3533).
void ResetStreamNumber(std::string& ogg) {
    constexpr std::size_t kStreamNumber = 14, kChecksum = 22, kSegmentCount = 26, kHeader = 27;
    for (std::span<char> rest = ogg; !rest.empty();) {
        const std::size_t segments = static_cast<std::uint8_t>(rest[kSegmentCount]);
        // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        std::size_t size = kHeader + segments;
        for (const char length : rest.subspan(kHeader, segments)) size += static_cast<std::uint8_t>(length);

        // The checksum covers the header too, with its own field at zero, so it has to be computed
        // after both fields are cleared.
        std::fill_n(&rest[kStreamNumber], 4, 0);
        std::fill_n(&rest[kChecksum], 4, 0);
        const std::uint32_t checksum = PageChecksum(rest.first(size));
        std::memcpy(&rest[kChecksum], &checksum, sizeof checksum);
        rest = rest.subspan(size);
    }
}

}  // namespace

std::string EncodeVorbis(const Wave& wave) {
    // The encoder copies what one call gives it onto the stack.
    constexpr std::size_t kFramesPerCall = 4096;
    const MemoryFile file;
    {
        // The handle must close before the bytes are read back, or the end of the stream is still
        // unwritten.
        SndfileHandle sound = Open(file, SFM_WRITE);
        for (std::size_t done = 0; done < wave.size(); done += kFramesPerCall)
            sound.writef(&wave[done].x, std::min(kFramesPerCall, wave.size() - done));
    }
    std::string bytes = ReadFile(file.Path());
    ResetStreamNumber(bytes);
    return bytes;
}

Wave DecodeVorbis(const std::string& bytes) {
    const MemoryFile file(bytes);
    SndfileHandle sound = Open(file, SFM_READ);
    Wave wave(sound.frames());
    wave.resize(sound.readf(reinterpret_cast<float*>(wave.data()), sound.frames()));
    return wave;
}

}  // namespace Content
