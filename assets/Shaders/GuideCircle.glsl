#include "Common/GuideMask.glsl"

#ifdef FRAGMENT
uniform float _Slider;

float DistanceToHole() {
    return _Slider > 0.0 ? length(fromCenter) - _Slider : kSoftEdge;
}
#endif
