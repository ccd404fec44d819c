#pragma once

namespace Content {

class Bake;

/// Renders the drawings of `content/sprites/`. Each folder becomes the atlas of its name, apart from `parts/`, whose
/// drawings only serve others. A drawing outside the folders becomes a PNG file of its own.
///
/// A drawing's width and height are canvas units. Its root element may carry `data-scale`, the pixels per unit (1 by
/// default), and `data-border`, the left, bottom, right and top slices in units.
void BakeSprites(Bake& bake);

}  // namespace Content
