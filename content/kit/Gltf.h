#pragma once

#include <string_view>

#include "content/kit/Model.h"

// glTF is right-handed and our space is not, so both directions mirror x.
namespace Content {

/// The bytes of a .glb file whose root node is called `name`.
std::string EncodeGlb(const Model& model, const std::string& name);
/// The triangles of a .glb file as one root, with its nodes at rest.
Model DecodeGlb(std::string_view bytes);

}  // namespace Content
