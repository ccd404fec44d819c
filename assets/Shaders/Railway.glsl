// The one look of the world: colour per vertex under the sun and the sky.
#include "Common/Mesh.glsl"
#include "Common/Lighting.glsl"

#ifdef VERTEX
in vec4 _Color;

void main() {
    vec3 point = WorldPoint(position);
    shade = Shade(color * _Color, point, WorldNormal());
    gl_Position = worldToClip * vec4(point, 1.0);
}
#endif
