#pragma once

#include "content/common/Bake.h"

namespace Content {

/// Links the system's fonts into `Fonts/`.
void LinkFonts(Bake& bake);

/// Fails on a file in `assets/Languages/` whose terms or placeholders are not those of the English one.
void CheckLanguages(Bake& bake);

}  // namespace Content
