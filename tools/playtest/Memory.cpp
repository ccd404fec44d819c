/*
 * Measures the heap in use and the number of scene objects and, if given a depth, counts the
 * objects by their place in the scene's tree. Measure visits everything below the root, inactive
 * objects too, and Place makes the key under which each is counted.
 */
#include <regex>

#include <malloc.h>

#include "engine/scene/Scene.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

/// The path's first so many names, without the numbers that a pool gives its copies, so that copies count together.
std::string Place(const SceneObject& object, int depth) {
    // "Bench 12" and "Bench e3" both become "Bench", while "Bench2" keeps its number for want of a
    // space.
    static const std::regex kCopyNumber(" e?[0-9]+$");
    std::vector<const SceneObject*> line;
    for (const SceneObject* each = &object; each; each = each->Parent()) line.insert(line.begin(), each);
    std::string place;
    // An object that lies less deep than asked for is counted under its whole path.
    for (std::size_t i = 0; i < std::min<std::size_t>(depth, line.size()); ++i)
        place += (i ? "/" : "") + std::regex_replace(line[i]->Name(), kCopyNumber, "");
    return place;
}

Json Measure(Player&, Arguments& arguments) {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    Json answer = {{"heapKb", (heap.uordblks + heap.hblkhd) / 1024}, {"objects", Scene::ObjectCount()}};
    if (arguments.IsEmpty()) return answer;
    const int depth = arguments.Integer();
    if (depth < 1) throw CommandError("the depth is at least 1");
    std::map<std::string, int> byPlace;
    for (const auto& top : Scene::Root().Children())
        top->Visit(Search::InactiveToo, [&](SceneObject& object) { ++byPlace[Place(object, depth)]; });
    answer["byPlace"] = byPlace;
    return answer;
}

}  // namespace

Subject Memory() {
    return {{{"memory", "[DEPTH]", Measure}}};
}

}  // namespace Playtest
