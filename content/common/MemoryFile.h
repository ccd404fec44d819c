#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace Content {

/// A file without a name, for a library or a child process that wants one. Unlike a pipe it never fills up.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view contents = {}) { std::ofstream(Path(), std::ios::binary) << contents; }
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    int Descriptor() const { return descriptor; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(descriptor); }

private:
    int descriptor = memfd_create("baker", MFD_CLOEXEC);
};

}  // namespace Content
