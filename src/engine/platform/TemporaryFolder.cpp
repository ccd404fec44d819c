/*
 * The constructor makes a folder with a fresh name, and the destructor deletes it, passing over
 * errors because it must not throw.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "railway-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
