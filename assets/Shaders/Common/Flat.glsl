// What the renderer gives to the shader of a draw list's batch.
#ifdef VERTEX
in vec3 position;
in vec2 uv;
in vec4 color;
in vec4 effect;
uniform mat4 worldToClip;

vec4 Premultiplied(vec4 straight) {
    return vec4(straight.rgb * straight.a, straight.a);
}
#else
uniform sampler2D picture;
out vec4 pixel;  // Premultiplied by alpha.
#endif
