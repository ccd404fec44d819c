#pragma once

namespace Content {

class Bake;

/// Makes `Audio/<name>.ogg` of every clip in the `.score` files of `content/sounds/`, all evenly loud. Refuses one
/// that clips, is next to silent, or jumps where it loops.
void BakeSounds(Bake& bake);

}  // namespace Content
