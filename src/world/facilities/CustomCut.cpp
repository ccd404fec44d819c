/*
 * Gives an object a navigation cut, which is added on first use and resized after that.
 */
#include "world/facilities/CustomCut.h"

#include "engine/navigation/Navigation.h"

namespace Railway {

void CustomCut::SetCut() {
    CutGroundAt(Object(), Object().Rotation() * Size());
}

void CutGroundAt(SceneObject& object, Vector3 size) {
    NavigationCut& cut = object.GetOrAdd<NavigationCut>();
    cut.SetEnabled(true);
    cut.size = {size.x, std::max(size.y, 1.0f), size.z};
    // Half the height up: a box 3 high has its centre at 1.5 and its base on the object.
    cut.center = {0, cut.size.y / 2, 0};
}

}  // namespace Railway
