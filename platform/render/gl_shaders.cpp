#include "platform/render/gl_shaders.h"

namespace eng::gl_shaders {

const char* glslHeader() {
#ifdef ENG_GLES
  return "#version 300 es\nprecision highp float;\n";
#else
  return "#version 330 core\n";
#endif
}

// Meshes: colour x texture, optionally lit by one sun plus ambient light.
// Every mesh draw is instanced: each instance brings its model matrix and
// normal matrix as attributes.
// uUvST is (scale.xy, offset.xy); v is turned over because textures are
// uploaded top row first.
// What both mesh vertex shaders read and write; each adds its own main().
const char* const kMeshVertexInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uUvST;
out vec3 vNormal;
out vec2 vUv;
vec2 textureUv() {
  vec2 uv = aUv * uUvST.xy + uUvST.zw;
  return vec2(uv.x, 1.0 - uv.y);
}
)";

const char* const kMeshVertex = R"(
layout(location = 7) in vec3 aNormalMat0;
layout(location = 8) in vec3 aNormalMat1;
layout(location = 9) in vec3 aNormalMat2;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  gl_Position = uViewProj * (model * vec4(aPos, 1.0));
  vNormal = mat3(aNormalMat0, aNormalMat1, aNormalMat2) * aNormal;
  vUv = textureUv();
}
)";

// Skinned meshes: each vertex is carried by up to four bones of the palette,
// whose matrices take it from mesh space straight to the world (the
// instance's placement is not applied). The palette holds at most 32 bones
// (128 vectors, inside the 256 a GLES 3.0 vertex shader is promised).
const char* const kSkinnedVertex = R"(
layout(location = 10) in vec4 aBones;
layout(location = 11) in vec4 aWeights;
uniform mat4 uBones[32];
void main() {
  mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
            + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
  gl_Position = uViewProj * (skin * vec4(aPos, 1.0));
  // Bones turn and scale evenly (a mirror included), so the 3x3 part carries normals.
  vNormal = mat3(skin) * aNormal;
  vUv = textureUv();
}
)";

const char* const kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * uColor;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    c.rgb *= uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
  }
  fragColor = c;
}
)";

// Trails, particles, text and shadows: world-space vertices with uv and colour.
const char* const kDynamicVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* const kDynamicFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
}
)";

// One triangle that covers the viewport, from the vertex id alone.
const char* const kFullscreenVertex = R"(
out vec2 vNdc;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view direction of each pixel picks a gradient colour or a cube texel.
const char* const kSkyFragment = R"(
in vec2 vNdc;
in vec2 vUv;
uniform mat4 uInvViewProj;
uniform int uCube;
uniform samplerCube uCubeTex;
uniform vec4 uTint;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(p.xyz / p.w);
  if (uCube == 1) {
    fragColor = texture(uCubeTex, d) * uTint;
  } else if (d.y >= 0.0) {
    fragColor = mix(uHorizon, uTop, pow(d.y, 0.6));
  } else {
    fragColor = mix(uHorizon, uBottom, pow(-d.y, 0.4));
  }
}
)";

// A 5-tap Gaussian along uStep (texels); uStep zero copies.
const char* const kBlurFragment = R"(
in vec2 vNdc;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
  vec2 a = uStep * 1.3846154;
  vec2 b = uStep * 3.2307692;
  fragColor = texture(uTex, vUv) * 0.2270270
            + (texture(uTex, vUv + a) + texture(uTex, vUv - a)) * 0.3162162
            + (texture(uTex, vUv + b) + texture(uTex, vUv - b)) * 0.0702703;
}
)";

}  // namespace eng::gl_shaders
