/*
 * Turns code addresses into readable lines: `StackTrace` collects the addresses, `PlaceOf` finds a
 * name or an offset for each, and `Demangled` makes names legible.
 */
#include "engine/core/Symbols.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace Engine {
namespace {

std::string PlaceOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return fmt::to_string(address);
    if (info.dli_sname) return Demangled(info.dli_sname);
    // Subtracting the load base makes the offset independent of where the module was mapped in
    // this run.
    return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                       static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase));
}

}  // namespace

std::string Demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                               &std::free);
    // Null means that the symbol could not be demangled, so it is passed on unchanged.
    return readable ? readable.get() : symbol;
}

std::string StackTrace() {
    constexpr int kMostCalls = 24;
    void* addresses[kMostCalls];
    const int count = backtrace(addresses, kMostCalls);
    std::string trace;
    // Entry 0 is this function itself.
    for (int i = 1; i < count; ++i) trace += PlaceOf(addresses[i]) + "\n";
    return trace;
}

}  // namespace Engine
