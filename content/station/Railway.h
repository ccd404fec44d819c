#pragma once

#include "content/station/Staging.h"

namespace Content::Station {

/// The cutting in which a track lies, over the whole length of the line.
Rect TrackBed(int index);
/// The part of a track that lies between two world x.
void Track(Sketch s, int index, float west, float east);
void Footbridge(Sketch s);
/// Tracks, bare platform decks, signals and the footbridge.
void Railway(Sketch s);

/// What a platform facility adds to the deck of platform 1, in the world: look 0 is the closed platform.
void Platform(Sketch s, int look);

}  // namespace Content::Station
