// What the renderer gives to the shader of a mesh. Every mesh is drawn instanced: a further input whose name starts
// with "_" takes its value from the renderer's property block, or else from the material.
#ifdef VERTEX
in vec3 position;
in vec3 normal;
in vec4 color;
in float glow;
in vec2 uv;
in mat3x4 model;
uniform mat4 worldToClip;

vec3 WorldPoint(vec3 point) {
    return vec4(point, 1.0) * model;
}
vec3 WorldNormal() {
    return normalize(vec4(normal, 0.0) * model);
}
#else
out vec4 pixel;  // Premultiplied by alpha.
#endif
