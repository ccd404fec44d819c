#include "Common/GuideMask.glsl"

#ifdef FRAGMENT
uniform float _SliderX;
uniform float _SliderY;

float DistanceToHole() {
    return _SliderX > 0.0 ? length(max(abs(fromCenter) - vec2(_SliderX, _SliderY), 0.0)) : kSoftEdge;
}
#endif
