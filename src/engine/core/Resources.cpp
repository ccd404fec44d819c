/*
 * Maps names relative to one assets folder to full paths and reads the files behind them. The
 * folder has to be set first, because the lookups all go through `Locate`. `TryRead` answers a
 * failure with nothing, `Read` turns that into a `FatalError`, and `ReadJson` builds on `Read` and
 * reports malformed text through `FailDamaged`.
 */
#include "engine/core/Resources.h"

#include <fstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine::Resources {
namespace {

// Not per-run state, because worker threads read it. Each application sets it before anything else happens.
fs::path assetsFolder;

}  // namespace

void SetFolder(fs::path folder) {
    assetsFolder = std::move(folder);
}

fs::path Locate(std::string_view file) {
    return assetsFolder / file;
}

bool Exists(std::string_view file) {
    std::error_code error;
    return fs::is_regular_file(Locate(file), error);
}

std::optional<std::string> TryRead(std::string_view file) {
    std::error_code error;
    // Asking for the size also tests for the file: a missing one sets `error` instead of throwing.
    const auto size = fs::file_size(Locate(file), error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than announced count as a failure. An empty file succeeds with an empty string.
    if (!std::ifstream(Locate(file), std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string Read(std::string_view file) {
    if (auto bytes = TryRead(file)) return std::move(*bytes);
    throw FatalError(fmt::format("The game's file {} is missing or cannot be read.", Locate(file).string()));
}

Json ReadJson(std::string_view file) try {
    return Json::parse(Read(file), nullptr, true, true);
} catch (const Json::exception& error) {
    FailDamaged(file, error.what());
}

void FailDamaged(std::string_view file, std::string_view reason) {
    throw FatalError(fmt::format("The game's file {} is damaged: {}", Locate(file).string(), reason));
}

std::string PathOfAddress(std::string_view address) {
    // Only the last ending goes: "a/b.c.png" becomes "a/b.c".
    return fs::path(address).replace_extension().generic_string();
}

}  // namespace Engine::Resources
