#pragma once

#include "content/kit/Model.h"

namespace Content {

/// Brings a model down to `budget` triangles as seen by a camera at each of `yaws` (relative to the model). Triangles
/// that none of them sees go first, and then whole shapes, those that change the pictures least for their cost.
Model Thinned(Model model, int budget, const std::vector<float>& yaws);

/// How many triangles show to a camera at any of `yaws`.
int SeenTriangles(const Model& model, const std::vector<float>& yaws);

/// Drops the root's triangles that face away from the game's camera at every one of `yaws`.
Model WithoutBackFaces(Model model, const std::vector<float>& yaws);

}  // namespace Content
