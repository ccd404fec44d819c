#pragma once

namespace Content {

class Bake;

/// Checks the station plan and stores it as `Scenes/Station.json`, which docs/station.md describes.
void BakeStationScene(Bake& bake);

}  // namespace Content
