/*
 * Builds small views that the main screen's layouts share: a burst of particles, a marked disc,
 * and an offer tile that wears such a disc on its corner.
 */
#include "ui/main/HudViews.h"

#include "theme/Particles.h"

namespace Railway::Theme {

View Sparks(const char* sprite, Color color) {
    // Runs on real time, so the burst plays out even while game time stands still.
    return Particles({.sprite = sprite,
                      .colors = {color, color, kWhite},
                      .usesRealTime = true,
                      .duration = 0.1f,
                      .burst = 14,
                      .lifetime = {0.45f, 0.75f},
                      .speed = {220, 480},
                      .size = {24, 48},
                      .spin = {-180, 180},
                      .drag = 3,
                      .endSize = 0.3f})
        .CenterOn(kMiddle);
}

View CornerSign(const char* glyph, Color color) {
    // Later children lie on top, so the disc of 48 leaves a rim of (54 - 48) / 2 = 3 showing round
    // it.
    return Stack(Glyph("disc", 54), Glyph("disc", 48, color), Glyph(glyph, 32)).CenterOn(kTopLeft, {9, -9});
}

View OfferTile(const char* icon, const char* term) {
    return Column(Icon(icon, 96), Text(term, kTiny.Colored(kInk)).MaxWidth(16 * kStep),
                  CornerSign("glyph_video", kHeader))
        .Named("OfferTile")
        .On("button_big_white")
        .Gap(-6)
        .Arrange(Align::Center)
        .Pad({kStep, 15, kStep, 3})
        .MinWidth(kOfferTileSize)
        .MinHeight(kOfferTileSize)
        .Tappable();
}

}  // namespace Railway::Theme
