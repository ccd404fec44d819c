// All light is worked out per vertex, so a pixel costs next to nothing even without a graphics card.
#ifdef VERTEX
uniform float _NightRatio;      // 0 by day, 1 at night.
uniform vec4 _NightColor;       // The colour of the daylight: white at noon, blue at night.
uniform sampler2D _MaskMap;     // Red marks the ground that stays lit at night; it is centred on the origin, +z up.
uniform float _MaskHalfLength;

const vec3 kToSun = normalize(vec3(-0.24, 0.80, -0.55));
const vec3 kSun = vec3(0.42, 0.375, 0.27);
const vec3 kSky = vec3(0.68, 0.72, 0.80);
const vec3 kBounce = vec3(0.78, 0.79, 0.88);
const vec3 kLamplight = vec3(0.92, 0.84, 0.75);
const vec3 kOwnLight = vec3(1.1, 1.06, 0.98);

// Level ground gets very nearly 1, and so shows its palette colour.
vec3 Daylight(vec3 facing) {
    return mix(kBounce, kSky, facing.y * 0.5 + 0.5) + kSun * max(dot(facing, kToSun), 0.0);
}

vec4 Shade(vec4 paint, vec3 point, vec3 facing) {
    vec2 onMask = vec2(point.x, -point.z) / max(2.0 * _MaskHalfLength, 1.0) + 0.5;
    float lamplit = textureLod(_MaskMap, onMask, 0.0).r * _NightRatio;
    vec3 light = Daylight(facing) * mix(_NightColor.rgb, kLamplight, lamplit);
    // Under the lamps only what is a light itself stands out; lit windows and screens show a little by day too.
    float ownLight = glow * mix(1.0, glow * glow, lamplit) * max(_NightRatio, 0.35);
    light = mix(light, kOwnLight, ownLight);
    return vec4(paint.rgb * light * paint.a, paint.a);
}

out vec4 shade;
#else
in vec4 shade;

void main() {
    pixel = shade;
}
#endif
