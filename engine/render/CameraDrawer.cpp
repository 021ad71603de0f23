/*
 * Turns one gathered CameraPass into OpenGL calls, working purely by changing GL state in a fixed
 * sequence. draw() puts the instances of the shadow casters and the visible meshes into one
 * buffer, and each DrawRange then picks its slice of it by first index and count. The steps lean
 * on each other's state: the shadow pass changes framebuffer, viewport and scissor before
 * clearViewport sets its own, and the mesh and sprite steps rely on the texture unit and depth
 * test that useMeshShader leaves. init() must have succeeded before draw() is called.
 */
#include "engine/render/CameraDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// One tap is the hardware's own 2x2 comparison; four make a soft 4x4 edge.
bool buildMeshShader(GlShader& shader, int shadowTaps, bool gles, const ShaderCache* shaderCache,
                     std::string& error) {
  // Any count above 1 becomes 4 and the rest become 1, so 3 gives four taps and 0 gives one. The
  // choice is compiled in, which is why changing it needs a new program.
  const std::string fragment = std::string("#define SHADOW_TAPS ") + (shadowTaps > 1 ? "4" : "1") +
                               "\n" + shaders::kMeshFragment;
  return shader.build("mesh", shaders::kMeshVertex, fragment, error, gles, shaderCache);
}

}  // namespace

CameraDrawer::CameraDrawer(RenderStats& stats, GpuCache& cache, ShadowMap& shadowMap)
    : stats_(stats), cache_(cache), shadowMap_(shadowMap) {}

// GL ignores the name 0, so buffers that init() never reached do no harm here. The context must
// still be current.
CameraDrawer::~CameraDrawer() {
  const GLuint buffers[] = {instanceVbo_, spriteCornerVbo_, spriteInstanceVbo_};
  glDeleteBuffers(3, buffers);
  glDeleteVertexArrays(1, &spriteVao_);
}

bool CameraDrawer::init(std::string& error, int shadowTaps, bool gles,
                        const ShaderCache* shaderCache) {
  // The chain stops at the first program that fails, so error holds that one's reason and no
  // buffer has been made yet.
  if (!buildMeshShader(meshShader_, shadowTaps, gles, shaderCache, error) ||
      !shadowShader_.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error, gles,
                           shaderCache) ||
      !skyShader_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error, gles,
                        shaderCache) ||
      !spriteShader_.build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error, gles,
                           shaderCache))
    return false;
  // Rounded the same way as in buildMeshShader, so that setShadowTaps compares like with like.
  shadowTaps_ = shadowTaps > 1 ? 4 : 1;
  glGenBuffers(1, &instanceVbo_);

  // A sprite is a unit quad's four corners, placed and turned per instance.
  glGenVertexArrays(1, &spriteVao_);
  glBindVertexArray(spriteVao_);
  glGenBuffers(1, &spriteCornerVbo_);
  // The corners run round the quad's edge because drawSpriteRange draws them as a triangle fan:
  // corners 0, 1, 2 and then 0, 2, 3.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, spriteCornerVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &spriteInstanceVbo_);
  // Attributes 1 to 5 advance once per sprite, not per corner. Their pointers are left to
  // drawSpriteRange, since they depend on the first sprite of the range.
  for (int i = 1; i <= 5; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  sheet_ = Texture::create(SpriteSheet::build(), "sprites");
  sheet_->wrap = TextureWrap::Clamp;
  cache_.keepAlways(*sheet_);
  return true;
}

bool CameraDrawer::setShadowTaps(int shadowTaps, bool gles, const ShaderCache* shaderCache) {
  const int taps = shadowTaps > 1 ? 4 : 1;
  // Compared after rounding: a request for 8 taps while 4 are in use compiles nothing and counts
  // as success.
  if (taps == shadowTaps_) return true;
  GlShader rebuilt;
  std::string error;
  if (!buildMeshShader(rebuilt, taps, gles, shaderCache, error)) {
    logWarning(error);
    return false;
  }
  // Swapped in only after a successful build, so a failure leaves the working program and
  // shadowTaps_ untouched.
  meshShader_.swap(rebuilt);
  shadowTaps_ = taps;
  return true;
}

int CameraDrawer::programsFromCache() const {
  int n = 0;
  for (const GlShader* shader : {&meshShader_, &shadowShader_, &skyShader_, &spriteShader_})
    n += shader->loadedFromCache() ? 1 : 0;
  return n;
}

void CameraDrawer::draw(const CameraPass& pass, const GpuCache::MeshLookup& gpu,
                        unsigned sceneFbo) {
  // The gatherer stops early on an empty pass and does not fill in its settings, light or
  // matrices, so nothing below may read them.
  if (pass.empty()) return;
  ++stats_.camerasDrawn;
  // Must come before both mesh passes, as shadowRanges and drawRanges index into this same upload.
  uploadInstances(pass.instanceData);
  // With no caster this frame the map still holds the last frame's (or another camera's)
  // depths: shading from it would leave a shadow where nothing stands any more.
  const bool shadowMapDrawn = pass.shadows && !pass.shadowRanges.empty();
  if (shadowMapDrawn) drawShadowMap(pass, gpu, sceneFbo);
  clearViewport(pass);
  useMeshShader(pass, shadowMapDrawn);
  drawMeshes(pass, gpu);
  drawSprites(pass);
  glDisable(GL_SCISSOR_TEST);
}

// ---- instances ----

void CameraDrawer::uploadInstances(const std::vector<MeshInstance>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // The size at least doubles when it grows: 1,200 bytes against a capacity of 1,000 gives 2,000,
  // while 5,000 gives 5,000.
  const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(MeshInstance));
  // Grown when too small; else the old storage is orphaned so the driver need not wait for last
  // frame's draws.
  if (bytes > instanceCapacity_)
    instanceCapacity_ = std::max<std::ptrdiff_t>(bytes, instanceCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
               GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
}

// Points the instance attributes of the bound vertex array at instance `first`.
void CameraDrawer::pointInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // The range's start is put into the attribute offsets, as the draw call itself takes no first
  // instance. With first = 2, the vec4 at i = 4 starts 64 bytes into the third instance.
  const std::size_t base = first * sizeof(MeshInstance);
  for (int i = 0; i < 9; ++i)
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<void*>(base + i * sizeof(glm::vec4)));
}

// Indices and attributes come from the bound vertex array, so bindMesh and then pointInstances
// must run first. A shadow draw counts in both totals.
void CameraDrawer::drawInstanced(const GpuCache::GpuMesh& mesh, std::size_t count, bool shadow) {
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr,
                          static_cast<GLsizei>(count));
  ++stats_.drawCalls;
  if (shadow) ++stats_.shadowDrawCalls;
}

// ---- the passes ----

void CameraDrawer::drawShadowMap(const CameraPass& pass, const GpuCache::MeshLookup& gpu,
                                 unsigned sceneFbo) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
  glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
  // The scissor box limits glClear too: left on, it would keep old depths outside the box.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);  // left-handed light view, like the cameras'
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on steep slopes, so that lit surfaces do
  // not shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
  shadowShader_.use();
  shadowShader_.set("uLightViewProj", pass.lightViewProj);
  for (const DrawRange& r : pass.shadowRanges) {
    const GpuCache::GpuMesh& g = *gpu.at(r.mesh);
    // The nearest surface to the sun along any ray through a closed one-sided mesh faces the
    // sun: its back faces would only be drawn and hidden again.
    if (cullShadowBackFaces_ && g.closed && !pass.items[r.item].key.doubleSided)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    cache_.bindMesh(g);
    pointInstances(r.first);
    drawInstanced(g, r.count, true);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  // Only the framebuffer is put back; the viewport keeps the shadow map's size until clearViewport
  // sets it.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
}

void CameraDrawer::clearViewport(const CameraPass& pass) {
  const glm::ivec4 vp = pass.vp;
  const Camera& cam = *pass.cam;
  glViewport(vp.x, vp.y, vp.z, vp.w);
  // glClear ignores the viewport, so the scissor is what keeps this camera's clear off the rest of
  // the target.
  glScissor(vp.x, vp.y, vp.z, vp.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Sky leaves the colour alone because drawSky paints it later. Nothing keeps the depth as well,
  // so meshes are still tested against what was drawn there before.
  switch (cam.clearMode) {
    case ClearMode::Sky:
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::SolidColor:
      glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }
}

void CameraDrawer::useMeshShader(const CameraPass& pass, bool shadowMapDrawn) {
  const RenderSettings& settings = *pass.settings;
  const Light* light = pass.light;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // left-handed view: outward faces come out clockwise
  meshShader_.use();
  meshShader_.set("uViewProj", pass.viewProj);
  meshShader_.set("uLightViewProj", pass.lightViewProj);
  meshShader_.set("uLightDir", pass.lightDir);
  meshShader_.set("uLightColor", pass.lightColor);
  meshShader_.set("uAmbientSky", settings.ambientSky);
  meshShader_.set("uAmbientGround", settings.ambientGround);
  meshShader_.set("uShadowOn", shadowMapDrawn ? 1.0f : 0.0f);
  meshShader_.set("uShadowStrength", light ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f);
  // One shadow map texel in texture coordinates, for example 1/2048 for a map 2048 wide.
  meshShader_.set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(shadowMap_.size())));
  meshShader_.set("uSoftness", light ? std::max(0.0f, light->shadowSoftness) : 1.0f);
  meshShader_.set("uCameraPos", pass.camPos);
  meshShader_.set("uFog",
                  glm::vec3(settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f));
  meshShader_.set("uFogColor", settings.fogColor);
  meshShader_.set("uAlbedo", 0);
  meshShader_.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  // Unit 0 must be left active: drawMeshes and drawSprites bind their textures without choosing a
  // unit and would otherwise replace the shadow map on unit 1.
  glActiveTexture(GL_TEXTURE0);
}

// The opaque ranges, then the sky behind them (sparing the pixels they cover), then the
// see-through ones over both.
void CameraDrawer::drawMeshes(const CameraPass& pass, const GpuCache::MeshLookup& gpu) {
  // Turns true at the first see-through range and stays so. This relies on drawOrder placing every
  // opaque item before the see-through ones.
  bool blending = false;
  for (const DrawRange& r : pass.drawRanges) {
    const DrawItem& it = pass.items[r.item];
    if (it.transparent && !blending) {
      // See-through meshes write no depth, so a sky drawn after them would paint over them. It
      // also comes before the blend state is set, because drawSky turns blending off and depth
      // writes on.
      drawSky(pass);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    if (it.key.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    }
    const GpuCache::GpuMesh& g = *gpu.at(r.mesh);
    // The item holds a raw texture pointer; its material keeps the texture alive this frame.
    glBindTexture(GL_TEXTURE_2D, it.texture ? cache_.gpuTexture(*it.texture)
                                            : cache_.gpuTexture(*Texture::white()));
    meshShader_.set("uUvScale", it.key.uvScale);
    cache_.bindMesh(g);
    pointInstances(r.first);
    drawInstanced(g, r.count);
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  // With no see-through range the loop never reached the sky, so it is drawn here, even when there
  // were no meshes at all.
  if (!blending) drawSky(pass);
}

// On the far plane, behind everything drawn so far; leaves the mesh shader in use.
void CameraDrawer::drawSky(const CameraPass& pass) {
  const Camera& cam = *pass.cam;
  if (cam.clearMode == ClearMode::Sky) {
    const RenderSettings& settings = *pass.settings;
    const Light* light = pass.light;
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane's, so a strict less-than test would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    skyShader_.use();
    skyShader_.set("uInvViewProj", glm::inverse(pass.viewProj));
    skyShader_.set("uOrtho", cam.projection == Projection::Orthographic ? 1.0f : 0.0f);
    skyShader_.set("uTop", settings.skyTop);
    skyShader_.set("uHorizon", settings.skyHorizon);
    skyShader_.set("uBottom", settings.skyBottom);
    // lightDir is the way the light travels; negated, it points towards the sun.
    skyShader_.set("uSunDir", -pass.lightDir);
    skyShader_.set("uSunColor", light ? light->color : glm::vec3(0.0f));
    skyShader_.set("uSun", settings.sun && light ? 1.0f : 0.0f);
    // A core profile context refuses to draw without a vertex array bound, even when no attribute
    // is read.
    glBindVertexArray(cache_.emptyVertexArray());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
  }
  // Done for every clear mode, since drawMeshes may go on to see-through ranges without selecting
  // the program again.
  meshShader_.use();
}

// The alpha-blended sprites far to near, then the additive ones; neither writes depth.
void CameraDrawer::drawSprites(const CameraPass& pass) {
  const std::vector<SpriteInstance>& sprites = pass.sprites;
  if (sprites.empty()) return;
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteInstanceVbo_);
  const auto bytes = static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance));
  // Only ever grows, to the largest sprite count so far; each upload still asks for fresh storage
  // of that size.
  spriteCapacity_ = std::max<std::ptrdiff_t>(spriteCapacity_, bytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, sprites.data());
  spriteShader_.use();
  spriteShader_.set("uView", pass.view);
  spriteShader_.set("uProj", pass.proj);
  spriteShader_.set("uSheet", 0);
  glBindTexture(GL_TEXTURE_2D, cache_.gpuTexture(sheet_));
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // The zero and one factors leave the target's alpha as it was; only colour is blended.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  drawSpriteRange(0, pass.alphaCount);
  // Additive sprites sum to the same colour in any order, so they need no sorting.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  drawSpriteRange(pass.alphaCount, sprites.size() - pass.alphaCount);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Expects drawSprites to have bound the sprite vertex array and instance buffer. With 50 sprites
// and an alphaCount of 30, the first call draws sprites 0 to 29 and the second starts at 30 and
// draws 20.
void CameraDrawer::drawSpriteRange(std::size_t first, std::size_t count) {
  if (count == 0) return;
  for (int i = 0; i < 5; ++i)
    glVertexAttribPointer(
        1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
        reinterpret_cast<void*>(first * sizeof(SpriteInstance) + i * sizeof(glm::vec4)));
  glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

}  // namespace engine
