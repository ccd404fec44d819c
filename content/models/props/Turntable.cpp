/*
 * Draws a round deck ringed with lamps and a short track across it, all placed from the deck's
 * level.
 */
#include "content/models/props/Props.h"

namespace Content {

using namespace Palette;

void Turntable(Sketch s) {
    // The deck lies 0.2 below the origin and the rails are given exactly that height, -kDeck, so
    // their tops stay at y = 0 if the deck moves.
    constexpr float kRadius = 4.5f, kDeck = -0.2f, kGauge = 1.9f;
    constexpr int kSides = 48, kLamps = 24;
    const Sketch deck = s.Up(kDeck);
    deck.Up(-0.55).Lathe({{kRadius + 0.15, 0}, {kRadius + 0.15, 0.12}, {kRadius, 0.16}, {kRadius, 0.42}}, kSteel,
                         kSides);
    deck.Up(-0.13).Lathe({{kRadius + 0.08, 0}, {kRadius + 0.08, 0.08}, {kRadius, 0.12}}, kGold, kSides);
    deck.Up(-0.02).Lathe({{kRadius - 0.22, 0}, {kRadius - 0.26, 0.03}}, kSteel.Mixed(kInk, 0.55f), kSides);
    for (int lamp = 0; lamp < kLamps; ++lamp)
        deck.Turned(360.0f * lamp / kLamps)
            .At(0, -0.26, kRadius)
            .Pitched(90)
            .Dome(0.1f, 0.08f, kLamplight.Glowing(), 8);
    for (Sketch sleeper : deck.Row(11, {0, 0, 0.72})) sleeper.Box({kGauge + 1, 0.08, 0.36}, kWood, 0.02f);
    for (Sketch side : deck.Mirrored()) side.At(kGauge / 2, 0, 0).Box({0.16, -kDeck, 8.3}, kSilver, 0.03f);
}

}  // namespace Content
