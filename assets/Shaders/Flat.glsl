// Controls, text and particles. The renderer defines GLYPH, or PICTURE and EFFECTS, as far as a batch needs them.
#include "Common/Flat.glsl"

#ifdef VERTEX
out vec2 at;
out vec4 paint;
out vec4 values;

void main() {
    at = uv;
    paint = Premultiplied(color);
    values = effect;
    gl_Position = worldToClip * vec4(position, 1.0);
}
#else
in vec2 at;
in vec4 paint;
in vec4 values;

#ifdef GLYPH
// How much a glyph's field changes from one texel to the next, as DistanceField makes it.
const float kPerTexel = 0.05;

void main() {
    float inside = texture(picture, at).r - 0.5 + values.x;
    // From the texture's scale, not the field's slope, which vanishes in the middle of a thin stroke.
    float perPixel = kPerTexel * length(dFdx(at) * vec2(textureSize(picture, 0)));
    pixel = paint * clamp(inside / max(perPixel, values.y) + 0.5, 0.0, 1.0);
}
#else
// Keeps to the sharper of two mip levels.
const float kSharpen = -0.4;

void main() {
    pixel = paint;
#ifdef PICTURE
    pixel *= texture(picture, at, kSharpen);
#endif
#ifdef EFFECTS
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), values.x);
    pixel.rgb = mix(pixel.rgb, pixel.aaa, values.y * smoothstep(0.0, 1.0, 1.0 - abs(values.z)));
#endif
}
#endif
#endif
