/*
 * Renders an SVG document by running `rsvg-convert` as a child process, with one memory file as
 * its input and another as its output. A result already cached for the same text and scale starts
 * no process.
 */
#include "content/sprites/Rasterize.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/common/Bake.h"
#include "content/common/MemoryFile.h"

namespace Content {
namespace {

std::string Convert(const std::string& svg, float scale) {
    const MemoryFile input(svg), output;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output.Descriptor(), STDOUT_FILENO);
    // The arguments must be writable char pointers, so the strings are held in variables that
    // outlive the call.
    std::string program = "rsvg-convert", zoom = fmt::format("--zoom={}", scale);
    char* const arguments[] = {program.data(), zoom.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw BakeError("cannot run rsvg-convert, of the package librsvg2-bin");

    int status = 0;
    // The status is 0 only if the program exited by itself with code 0, so a crash counts as a
    // refusal too.
    if (waitpid(child, &status, 0) != child || status != 0) throw BakeError("rsvg-convert refused it");
    return ReadFile(output.Path());
}

}  // namespace

std::string Rasterize(const std::string& svg, float scale) {
    return Cached(fmt::format("svg 1 {} {}", scale, svg), [&] { return Convert(svg, scale); });
}

}  // namespace Content
