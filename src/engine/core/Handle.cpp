/*
 * Gives each tracked object a slot, reusing freed ones before adding more, and raises the slot's
 * generation when the object ends.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t> Tracked::generations;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        // The raised generation stays, so handles to the slot's former object do not match the new
        // one.
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++generations[slot];
    freeSlots.push_back(slot);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("An empty handle was used as " + TypeName(pointerType));
}

}  // namespace Engine
