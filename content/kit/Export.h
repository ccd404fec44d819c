#pragma once

#include "content/kit/Occlusion.h"
#include "content/kit/Render.h"
#include "content/kit/Sketch.h"

// The last steps of a model. All of them are cached and may be called from `InParallel`.
namespace Content {

class Bake;

/// The most triangles that a model may have.
namespace Budget {
inline constexpr int kFigure = 400;
inline constexpr int kCoarseFigure = 80;
inline constexpr int kFacility = 800;
inline constexpr int kCoarseFacility = 120;
inline constexpr int kVehicle = 600;
inline constexpr int kTrain = 3000;
}  // namespace Budget

/// Bakes the occlusion and stores `<path>.glb`. A model over its budget stops the bake.
void WriteModel(Bake& bake, const std::string& path, const Model& model, int budget, const Occlusion& occlusion = {});

/// Stores `<path>_Lod.glb`: the drawing at the finest detail that thins well to the budget for cameras at `yaws`.
void WriteCoarseModel(Bake& bake, const std::string& path, const Drawing& drawing, int budget,
                      const std::vector<float>& yaws = {50, 140, 230, 320}, const Occlusion& occlusion = {});

/// A polished PNG of the model with its occlusion, for an atlas.
std::string PictureOf(const Model& model, RenderOptions options, const Occlusion& occlusion = {});

}  // namespace Content
