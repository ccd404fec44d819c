#pragma once

namespace Engine {

/// From the third frame on, and again after each change of language, has the glyph atlas make the current language's
/// most common characters in every weight, a few in each frame. A page that opens for the first time then seldom has
/// glyphs of its own to make, which would otherwise cost it a tenth of a millisecond each.
void MakeCommonGlyphsAhead();

}  // namespace Engine
