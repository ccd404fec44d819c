#pragma once

#include <vector>

namespace Engine {

class DrawList;
class Texture;

/// Decides which picture files are held on the graphics device. Each is read when it first shows, and let go when it
/// has not shown for the longest and the others need its room.
class GlPictures {
public:
    /// Before the list is drawn: decodes its new pictures side by side, with their smaller levels, and makes room for
    /// them.
    void Prepare(const DrawList& list);

private:
    /// Never one of the last `inUse`.
    void DropOldest(std::size_t inUse);

    /// The most recently drawn is the last. Textures from files last for the run.
    std::vector<const Texture*> held;
};

}  // namespace Engine
