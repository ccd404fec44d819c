/*
 * Describes the machine and holds the run's language, graphics facts and signal for opening links.
 * The hardware details are read afresh from the system on each call, while the rest lives in one
 * State per run that hosts fill in through the setter and the references. Links pass a check of
 * their scheme before the signal hands them to whoever opens them.
 */
#include "engine/platform/Device.h"

#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine::Device {
namespace {

struct State {
    GraphicsInfo graphics;
    std::string language = "en";
    Signal<const std::string&> onOpenUrl;
};

/// The rest of the first line that starts with `key`.
std::string ReadValue(const char* file, std::string_view key = {}) {
    // A file that cannot be opened yields no lines and so ends in "unknown".
    std::ifstream lines(file);
    // With the default empty key the first line matches whole. For "model name" the search starts
    // behind the key and skips the tab, colon and space, so "model name : X" gives "X". A line
    // with nothing after the key gives an empty text.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key)) return line.erase(0, line.find_first_not_of(" \t:", key.size()));
    return "unknown";
}

std::string Digest(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // The first 16 of the 32 bytes, written as 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

}  // namespace

// The identifier is a digest, so the machine id itself is not handed out. It stays the same as
// long as the prefix and the id do; machines whose id cannot be read share the digest of
// "unknown".
SystemInfo System() {
    utsname system{};
    uname(&system);
    return {.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .processor = ReadValue("/proc/cpuinfo", "model name"),
            .model = ReadValue("/sys/class/dmi/id/product_name"),
            .name = system.nodename,
            .type = "Desktop",
            .identifier = Digest("Orvane " + ReadValue("/etc/machine-id")),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

// Returned for writing, so that whoever knows the graphics context can fill it in.
GraphicsInfo& Graphics() {
    return PerRun<State>().graphics;
}

const std::string& Language() {
    return PerRun<State>().language;
}

void SetLanguage(std::string tag) {
    PerRun<State>().language = std::move(tag);
}

std::string LanguageName() {
    // The first match counts, so the longer tags lead.
    constexpr std::pair<const char*, const char*> kNames[] = {{"zh-Hans", "ChineseSimplified"},
                                                              {"zh-CN", "ChineseSimplified"},
                                                              {"zh-SG", "ChineseSimplified"},
                                                              {"zh-Hant", "ChineseTraditional"},
                                                              {"zh-TW", "ChineseTraditional"},
                                                              {"zh-HK", "ChineseTraditional"},
                                                              {"zh-MO", "ChineseTraditional"},
                                                              {"zh", "Chinese"},
                                                              {"de", "German"},
                                                              {"en", "English"},
                                                              {"es", "Spanish"},
                                                              {"fr", "French"},
                                                              {"id", "Indonesian"},
                                                              {"it", "Italian"},
                                                              {"ja", "Japanese"},
                                                              {"ko", "Korean"},
                                                              {"ms", "Malay"},
                                                              {"pt", "Portuguese"},
                                                              {"ru", "Russian"}};
    // The added hyphen makes whole parts of the tag match: "zh-Hant-HK" is found under "zh-Hant",
    // but "est" is not taken for "es". A language without an entry is returned as its tag.
    for (const auto& [tag, name] : kNames)
        if ((Language() + '-').starts_with(std::string(tag) + '-')) return name;
    return Language();
}

// The comparison is exact, so a scheme in capitals is refused and only logged.
void OpenUrl(const std::string& url) {
    // The system's opener would also start a local file, or take a leading dash for an option.
    constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://"};
    if (std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }))
        OnOpenUrl()(url);
    else
        Log::Warning("Not a link that may be opened: {}", url);
}

Signal<const std::string&>& OnOpenUrl() {
    return PerRun<State>().onOpenUrl;
}

}  // namespace Engine::Device
