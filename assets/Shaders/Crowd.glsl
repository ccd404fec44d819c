// A character whose vertices are read, frame by frame, from a texture into which its animation was baked.
#include "Common/Mesh.glsl"
#include "Common/Lighting.glsl"

#ifdef VERTEX
in float _IsAnim;
in float _AnimFrameIndex;
in float _VertexCount;
in vec2 _AnimStartPos;
in vec2 _MinMaxBonePosBounds;
uniform sampler2D _AnimTexture;

const int kTextureWidth = 2048;

vec3 AnimatedPosition() {
    int start = int(_AnimStartPos.x) + int(_AnimStartPos.y) * kTextureWidth;
    int texel = start + int(_AnimFrameIndex) * int(_VertexCount) + gl_VertexID;
    vec3 share = texelFetch(_AnimTexture, ivec2(texel % kTextureWidth, texel / kTextureWidth), 0).rgb;
    return _MinMaxBonePosBounds.x + share * (_MinMaxBonePosBounds.y - _MinMaxBonePosBounds.x);
}

void main() {
    vec3 point = WorldPoint(_IsAnim > 0.5 ? AnimatedPosition() : position);
    shade = Shade(color, point, WorldNormal());
    gl_Position = worldToClip * vec4(point, 1.0);
}
#endif
