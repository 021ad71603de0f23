/*
 * Holds the GLSL text of five vertex and fragment pairs: instanced meshes, their shadow depth, the
 * sky, camera-facing sprites and 2D overlays. The shadow pair writes the depth that the mesh
 * fragment shader later compares against, so both must be given the same uLightViewProj and
 * instance matrices. Attribute locations are fixed in the text, which ties the vertex buffer setup
 * to these numbers. Within a pair, the outputs of the vertex stage must match the inputs of the
 * fragment stage by name, type and flat qualifier, or linking fails.
 */
#pragma once
// The Renderer's shader sources, in the GLSL ES 3.00 subset (GlShader adds the version line).
// The mesh fragment shader expects SHADOW_TAPS (1 or 4) defined in front of it.
namespace engine::shaders {

// iM0 to iM3 are the columns of the model matrix, iN0 to iN2 those of the normal matrix. The spare
// w of iN0 and iN1 carries two flags, receives shadow and unlit, which the fragment shader tests
// against 0.5. vNormal leaves here unnormalised.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iN0;
layout(location = 8) in vec4 iN1;
layout(location = 9) in vec4 iN2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmissive;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uUvScale;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
// Per instance: the same at every vertex, so not interpolated.
flat out vec4 vColor;
flat out vec3 vEmissive;
out vec4 vShadowPos;
flat out float vReceive;
flat out float vUnlit;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 wp = m * vec4(aPos, 1.0);
  vWorldPos = wp.xyz;
  vNormal = mat3(iN0.xyz, iN1.xyz, iN2.xyz) * aNormal;
  vUv = aUv * uUvScale;
  vColor = iColor;
  vEmissive = iEmissive.xyz;
  vReceive = iN0.w;
  vUnlit = iN1.w;
  vShadowPos = uLightViewProj * wp;
  gl_Position = uViewProj * wp;
}
)";

// shadowAt gives 1 for lit and 0 for shadowed; points outside the map count as lit. Its bias grows
// from 0.0008 facing the light to 0.0035 at grazing angles, where a surface would otherwise shadow
// itself. Shadow dims only the direct light: at strength 0.6 a full shadow keeps 0.4 of it, and
// ambient is untouched. Fog from 40 to 160 is half mixed in at distance 100. Unlit surfaces return
// early, so they get no fog either.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmissive;
in vec4 vShadowPos;
flat in float vReceive;
flat in float vUnlit;
uniform sampler2D uAlbedo;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform float uSoftness;
uniform vec3 uCameraPos;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;

float shadowAt(vec3 n) {
  if (uShadowOn < 0.5 || vReceive < 0.5) return 1.0;
  vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float ndl = max(dot(n, -uLightDir), 0.0);
  float bias = mix(0.0035, 0.0008, ndl);
#if SHADOW_TAPS > 1
  // Four filtered taps (each one already a 2x2 comparison) make a soft 4x4 edge.
  vec2 o = uShadowTexel * uSoftness;
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z - bias));
  sum += texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z - bias));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z - bias));
  sum += texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z - bias));
  return sum * 0.25;
#else
  // One filtered tap: the hardware's 2x2 comparison, a narrower soft edge.
  return texture(uShadowMap, vec3(p.xy, p.z - bias));
#endif
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = vColor * texture(uAlbedo, vUv);
  if (vUnlit > 0.5) {
    fragColor = vec4(base.rgb + vEmissive, base.a);
    return;
  }
  float ndl = max(dot(n, -uLightDir), 0.0);
  float lit = mix(1.0 - uShadowStrength, 1.0, shadowAt(n));
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 color = base.rgb * (ambient + uLightColor * ndl * lit) + vEmissive;
  if (uFog.z > 0.5) {
    float d = length(vWorldPos - uCameraPos);
    float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, f);
  }
  fragColor = vec4(color, base.a);
}
)";

// Takes position and model matrix at the same locations as the mesh shader, so one vertex layout
// can serve both.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0));
}
)";

// The colour carries nothing; the depth written by the rasteriser is the result. No texture is
// read, so transparent texels cast shadows too.
inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertices 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one triangle covering the screen without
// a vertex buffer. Its depth is exactly 1, so the depth test must accept equal values over a
// buffer cleared to 1.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  // On the far plane: drawn after the solid objects, it fills only what they left uncovered.
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the unprojected near point to the far one. Orthographic rays are all
// parallel, so there the gradient follows screen height instead, from -0.43 to 0.67. uSunDir
// points towards the sun, unlike the mesh shader's uLightDir.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform float uOrtho;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSun;
out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float y = uOrtho > 0.5 ? vNdc.y * 0.55 + 0.12 : dir.y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uTop, pow(clamp(y, 0.0, 1.0), 0.55))
                    : mix(uHorizon, uBottom, pow(clamp(-y, 0.0, 1.0), 0.45));
  if (uSun > 0.5 && uOrtho < 0.5) {
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 900.0) * 1.2 + pow(s, 16.0) * 0.18);
  }
  fragColor = vec4(c, 1.0);
}
)";

// Corners are offset in view space, which keeps the quad facing the camera. With stretch above 0
// it lies along its on-screen velocity and rotation is ignored: size 0.2, stretch 0.5 and speed 4
// give a length of 0.6 and a width of 0.2. Below a speed of 1e-4 a fixed direction avoids dividing
// by zero.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iUv;
layout(location = 4) in vec4 iVelStretch;
layout(location = 5) in vec4 iRotation;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 vp = (uView * vec4(iPosSize.xyz, 1.0)).xyz;
  float size = iPosSize.w;
  vec2 offset;
  if (iVelStretch.w > 0.0) {
    vec2 v = (mat3(uView) * iVelStretch.xyz).xy;
    float speed = length(v);
    vec2 d = speed > 1e-4 ? v / speed : vec2(1.0, 0.0);
    vec2 side = vec2(-d.y, d.x);
    float len = size * (1.0 + iVelStretch.w * speed);
    offset = d * aCorner.x * len + side * aCorner.y * size;
  } else {
    float c = cos(iRotation.x), s = sin(iRotation.x);
    offset = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * size;
  }
  vUv = mix(iUv.xy, iUv.zw, vec2(aCorner.x + 0.5, 0.5 - aCorner.y));
  vColor = iColor;
  gl_Position = uProj * vec4(vp + vec3(offset, 0.0), 1.0);
}
)";

// Colour is not multiplied by alpha, so the blend function has to do that weighting.
inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSheet;
out vec4 fragColor;
void main() {
  vec4 t = texture(uSheet, vUv);
  fragColor = vec4(vColor.rgb * t.rgb, vColor.a * t.a);
}
)";

// Maps pixels with y down to clip space: on an 800x600 uScreen, (0,0) goes to (-1,1) and (400,150)
// to (0,0.5). Only uScreen must match the units of aPos; the viewport may differ.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The texture always multiplies in, so a plain coloured quad has to sample a white texel.
inline constexpr const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

}  // namespace engine::shaders
