// Dims everything but a hole. The texture coordinates are the mask's local coordinates.
#include "Common/Flat.glsl"

#ifdef VERTEX
uniform vec4 _Center;
out vec2 fromCenter;

void main() {
    fromCenter = uv - _Center.xy;
    gl_Position = worldToClip * vec4(position, 1.0);
}
#else
uniform vec4 _Color;
in vec2 fromCenter;

const float kSoftEdge = 10.0;

float DistanceToHole();

void main() {
    pixel = vec4(_Color.rgb, 1.0) * _Color.a * smoothstep(0.0, kSoftEdge, DistanceToHole());
}
#endif
