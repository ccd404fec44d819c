#pragma once

namespace Railway {

/// Chooses between detailed (0) and coarse (1) models by the camera's zoom. While the frame rate stays low it brings
/// the coarse ones in ever earlier, and never takes that back.
class LodSwitch {
public:
    /// The camera size above which the coarse models show, before any bias.
    explicit LodSwitch(float lod1Size) : lod1Size(lod1Size) {}

    /// Once a frame. True when the level has changed.
    bool Update(float cameraSize, float fps, float lowFPS);

    int Level() const { return level; }
    float Bias() const { return bias; }

private:
    void WatchFrameRate(bool isLow);

    float lod1Size;
    float bias = 0;
    int level = 0;
    double lastCheckLowFPSTime = 0;
    int lowFPSCount = 0;
};

}  // namespace Railway
