/*
 * Turns named assets into files under an output folder, and keeps slow results in a per-user cache
 * that outlives the run. Write and Link both go through Claim, which records the asset under a
 * mutex; Has and RemoveStaleAssets read that same record, so stale files can only be removed once
 * every asset has been stored. Asset files and cache entries are put in place by ReplaceFile.
 */
#include "content/common/Bake.h"

#include <atomic>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Content {
namespace {

/// Readers, other bakers among them, see the old file or the new one and never half of it.
bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies beside its target because a rename is atomic only within one file system, and
    // the thread id keeps two threads from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) return false;
    fs::rename(draft, path, error);
    return !error;
}

fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) return fs::path(cache) / "orvane-railway-baker";
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "orvane-railway-baker";
}

}  // namespace

Bake::Bake(fs::path project, fs::path output) : project(std::move(project)), output(std::move(output)) {}

fs::path Bake::Claim(const std::string& asset) {
    const std::lock_guard lock(mutex);
    // The claim comes before any file is touched, so two threads can never write the same asset.
    if (!written.insert(asset).second) throw BakeError(fmt::format("{} is baked twice", asset));
    return output / asset;
}

void Bake::Write(const std::string& asset, std::string_view bytes) {
    const fs::path path = Claim(asset);
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) return;
    if (!ReplaceFile(path, bytes)) throw BakeError(fmt::format("cannot write {}", path.string()));
}

void Bake::Link(const std::string& asset, const fs::path& target) {
    if (!fs::exists(target)) throw BakeError(fmt::format("{} needs {}, which is missing", asset, target.string()));
    const fs::path path = Claim(asset);
    fs::create_directories(path.parent_path());
    // A symlink cannot be created over an existing file. This removes an old link itself, not what
    // it points to.
    fs::remove(path);
    fs::create_symlink(target, path);
}

bool Bake::Has(const std::string& asset) const {
    const std::lock_guard lock(mutex);
    return written.contains(asset);
}

void Bake::RemoveStaleAssets() const {
    // Paths are gathered first, since deleting files during the walk could upset the iterator.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output))
        if (!entry.is_directory() && !Has(entry.path().lexically_relative(output).generic_string()))
            stale.push_back(entry.path());
    for (const fs::path& path : stale) fs::remove(path);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BakeError(fmt::format("cannot read {}", path.string()));
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::string Cached(std::string_view inputs, const std::function<std::string()>& produce) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(inputs.data()), inputs.size(), digest);
    const fs::path path = CacheFolder() / fmt::format("{:02x}", fmt::join(digest, ""));
    // The file name is the hash of the inputs, so an entry never needs updating: other inputs lead
    // to another file.
    if (fs::exists(path)) return ReadFile(path);

    std::string result = produce();
    ReplaceFile(path, result);  // A cache that cannot be written only costs time.
    return result;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index; (index = next++) < count;) work(index);
        });
    // If get throws, the destructors of the other futures still wait for their threads, so `next`
    // and `work` outlive every use.
    for (auto& worker : workers) worker.get();
}

}  // namespace Content
