// A picture that slides, for `BgScrollerImage`. It needs a texture of its own that repeats, not one of the atlases.
#include "Common/Flat.glsl"

#ifdef VERTEX
uniform vec4 _MainTexOffset;
out vec2 at;
out vec4 paint;

void main() {
    at = uv + fract(_MainTexOffset.xy);
    paint = Premultiplied(color);
    gl_Position = worldToClip * vec4(position, 1.0);
}
#else
in vec2 at;
in vec4 paint;

void main() {
    pixel = paint * texture(picture, at);
}
#endif
