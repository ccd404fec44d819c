// A soft round shadow that fills a quad with texture coordinates from (0, 0) to (1, 1).
#include "Common/Mesh.glsl"

#ifdef VERTEX
out vec2 fromCenter;

void main() {
    fromCenter = uv * 2.0 - 1.0;
    gl_Position = worldToClip * vec4(WorldPoint(position), 1.0);
}
#else
uniform vec4 _Color;
in vec2 fromCenter;

void main() {
    pixel = vec4(_Color.rgb, 1.0) * _Color.a * clamp(1.6 - 1.6 * dot(fromCenter, fromCenter), 0.0, 1.0);
}
#endif
