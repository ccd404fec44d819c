// A see-through copy of a model in one colour, as bright at night as by day, and without its ground shadow.
#include "Common/Mesh.glsl"
#include "Common/Lighting.glsl"

#ifdef VERTEX
in vec4 _Color;

void main() {
    vec3 paint = _Color.rgb * Daylight(WorldNormal()) * mix(0.8, 1.15, color.g);
    shade = vec4(min(paint, 1.0), 1.0) * _Color.a * step(1.0, color.a);
    gl_Position = worldToClip * vec4(WorldPoint(position), 1.0);
}
#endif
