#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Content {

/// Content that breaks a rule. The message names the row, model or file at fault, and the build stops.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One run of the baker: where the sources are and what has been written. Safe to use from several threads.
class Bake {
public:
    Bake(std::filesystem::path project, std::filesystem::path output);

    const std::filesystem::path& Project() const { return project; }
    const std::filesystem::path& Output() const { return output; }

    /// Stores an asset under a path relative to the output folder. A file that already holds these bytes is left alone.
    void Write(const std::string& asset, std::string_view bytes);
    /// Makes an asset of a file that is too large to copy.
    void Link(const std::string& asset, const std::filesystem::path& target);
    /// Whether an earlier step of this run has stored the asset.
    bool Has(const std::string& asset) const;
    /// Removes what an older run wrote and this one did not.
    void RemoveStaleAssets() const;

private:
    std::filesystem::path Claim(const std::string& asset);

    std::filesystem::path project;
    std::filesystem::path output;
    mutable std::mutex mutex;
    std::set<std::string> written;
};

std::string ReadFile(const std::filesystem::path& path);

/// The result of slow work, kept in the user's cache folder. `inputs` must hold everything that the result depends on,
/// a version of the algorithm included.
std::string Cached(std::string_view inputs, const std::function<std::string()>& produce);

/// Runs `work(0)` to `work(count - 1)` on all cores and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Content
