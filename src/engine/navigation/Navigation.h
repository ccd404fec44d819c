#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Enlisted.h"

namespace Engine {

/// An upright box that is taken out of the walkable ground while the component is active and enabled. It moves with
/// its object, but neither turns nor scales with it: `center` and `size` are along the world's axes.
class NavigationCut : public Enlisted<NavigationCut> {
public:
    Bounds Box() const;

    Vector3 center;
    Vector3 size{1};  ///< The signs do not matter.
};

/// The scene's one navigation mesh.
namespace Navigation {

/// `corners` as for `NavigationMesh`; `obstacles` are cuts that never change.
void Build(std::span<const Vector3> corners, std::vector<Bounds> obstacles = {});
/// None before `Build`.
NavigationMesh* Mesh();

/// Applies the cuts as they stand now.
void ForceUpdate();
/// The real seconds between the updates that happen by themselves: 0 at first, and negative for none.
void SetUpdateInterval(float seconds);

}  // namespace Navigation
}  // namespace Engine
