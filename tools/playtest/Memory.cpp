#include <malloc.h>

#include "engine/scene/Scene.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

Json Measure(Player&, Arguments&) {
    const auto heap = mallinfo2();
    return {{"heapKb", (heap.uordblks + heap.hblkhd) / 1024}, {"objects", Scene::ObjectCount()}};
}

}  // namespace

Subject Memory() {
    return {{{"memory", "", Measure}}};
}

}  // namespace Playtest
