#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace Railway {

/// Marks a part of a facility that passengers must walk round: its object's local position and scale give the box.
class CustomCut : public Component {
public:
    Vector3 Size() const { return Object().LocalScale(); }
    /// Takes the box out of the walkable ground, as the facility is turned now, from the next update of the mesh on.
    void SetCut();
};

/// Makes `object` block an upright box of that size, which stands on its position and is at least 1 high.
void CutGroundAt(SceneObject& object, Vector3 size);

}  // namespace Railway
