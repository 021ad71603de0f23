#include "engine/render/CameraGatherer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/ViewVolume.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

const Material& defaultMaterial() {
  static const Material m(glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), "Default");
  return m;
}

// Objects on a layer the camera's mask leaves out are not drawn by it.
bool maskedOut(const Camera& cam, int layer) {
  return layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer));
}

glm::vec3 worldCentre(const Mesh& mesh, const glm::mat4& m) {
  return glm::vec3(m * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
}

// Of the sphere around the mesh's bounds, scaled by the matrix's largest scale.
float worldRadius(const Mesh& mesh, const glm::mat4& m) {
  const float scale = std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  return glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * scale;
}

// A sprite faces the camera and spans at most its length (its size, stretched along its
// velocity) from its centre in any direction: outside the view it covers no pixel.
bool spriteInView(const SpriteInstance& s, const ViewVolume& volume) {
  const float size = std::fabs(s.posSize.w);
  const float length =
      size * (1.0f + std::fabs(s.velStretch.w) * glm::length(glm::vec3(s.velStretch)));
  return !std::isfinite(length) || volume.intersectsSphere(glm::vec3(s.posSize), length);
}

DrawItem makeItem(const MeshRenderer& mr, glm::vec3 camPos, glm::vec3 camForward) {
  const Mesh& mesh = *mr.mesh;
  const Material& mat = mr.material ? *mr.material : defaultMaterial();
  const glm::mat4 model = mr.transform().localToWorldMatrix();
  DrawItem item;
  item.key = {&mesh, mat.texture.get(), mat.uvScale, mat.doubleSided};
  item.texture = mat.texture ? &mat.texture : nullptr;
  item.castShadows = mr.castShadows && !mat.unlit;
  item.transparent = mat.transparent || mat.color.a < 0.999f;
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  item.instance.model = model;
  item.instance.n0 = glm::vec4(normal[0], mr.receiveShadows ? 1.0f : 0.0f);
  item.instance.n1 = glm::vec4(normal[1], mat.unlit ? 1.0f : 0.0f);
  item.instance.n2 = glm::vec4(normal[2], 0.0f);
  item.instance.color = mat.color;
  item.instance.emissive = glm::vec4(mat.emissive, 0.0f);
  item.depth = glm::dot(worldCentre(mesh, model) - camPos, camForward);
  return item;
}

}  // namespace

void CameraGatherer::gather(World& world, const RenderRegistry& reg, Camera& cam, glm::ivec2 target,
                            int shadowMapSize, CameraPass& pass) {
  startPass(cam, target, pass);
  if (pass.empty()) return;
  const float aspect = static_cast<float>(pass.vp.z) / static_cast<float>(pass.vp.w);
  pass.view = cam.viewMatrix();
  pass.proj = cam.projectionMatrix(aspect);
  pass.viewProj = pass.proj * pass.view;
  const ViewVolume volume(pass.viewProj);
  pass.camPos = cam.transform().position();
  const glm::vec3 camForward = glm::normalize(cam.transform().forward());
  chooseSettingsAndLight(reg, pass);

  const auto prepStart = Clock::now();
  collectMeshes(reg, cam, camForward, pass);
  const std::vector<char> visible = visibleItems(pass.items, volume);
  const std::vector<std::size_t> order = drawOrder(pass.items);
  // Instance data: [shadow casters by mesh][visible items in draw order].
  addShadowCasters(cam, aspect, shadowMapSize, order, pass);
  addVisibleItems(order, visible, pass);
  collectSprites(world, reg, cam, camForward, volume, pass);
  stats_.prepareMilliseconds += msSince(prepStart);
}

void CameraGatherer::startPass(Camera& cam, glm::ivec2 target, CameraPass& pass) {
  pass.cam = &cam;
  pass.items.clear();
  pass.instanceData.clear();
  pass.shadowRanges.clear();
  pass.drawRanges.clear();
  pass.sprites.clear();
  pass.alphaCount = 0;
  pass.vp = glm::ivec4(static_cast<int>(std::lround(cam.viewport.x * target.x)),
                       static_cast<int>(std::lround(cam.viewport.y * target.y)),
                       static_cast<int>(std::lround(cam.viewport.width * target.x)),
                       static_cast<int>(std::lround(cam.viewport.height * target.y)));
}

// The first active settings and light; defaults (and no light) when there are none.
void CameraGatherer::chooseSettingsAndLight(const RenderRegistry& reg, CameraPass& pass) const {
  pass.settings = &defaultSettings_;
  for (RenderSettings* s : reg.settings)
    if (s->isActiveAndEnabled()) {
      pass.settings = s;
      break;
    }
  pass.light = nullptr;
  for (Light* l : reg.lights)
    if (l->isActiveAndEnabled()) {
      pass.light = l;
      break;
    }
  const Light* light = pass.light;
  pass.lightDir = light ? light->direction() : glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
  pass.lightColor = light ? light->color * light->intensity : glm::vec3(0.0f);
}

void CameraGatherer::collectMeshes(const RenderRegistry& reg, const Camera& cam,
                                   glm::vec3 camForward, CameraPass& pass) {
  for (MeshRenderer* mr : reg.meshRenderers) {
    if (!mr->mesh || !mr->isActiveAndEnabled()) continue;
    if (maskedOut(cam, mr->gameObject().layer())) continue;
    pass.items.push_back(makeItem(*mr, pass.camPos, camForward));
  }
}

// Culling test per item (the shadow pass keeps casters outside the view).
std::vector<char> CameraGatherer::visibleItems(const std::vector<DrawItem>& items,
                                               const ViewVolume& volume) {
  std::vector<char> visible(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Mesh& mesh = *items[i].key.mesh;
    const glm::mat4& m = items[i].instance.model;
    const float radius = worldRadius(mesh, m);
    // A mesh filled without markChanged() has no bounds yet: never cull it away.
    const bool unbounded = radius <= 0 && mesh.vertexCount() > 0;
    visible[i] = unbounded || volume.intersectsSphere(worldCentre(mesh, m), radius) ? 1 : 0;
  }
  return visible;
}

// Opaque items grouped by batch key (stable, so equal keys keep scene order); see-through ones
// after them, far to near.
std::vector<std::size_t> CameraGatherer::drawOrder(const std::vector<DrawItem>& items) {
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto keyLess = [&](std::size_t a, std::size_t b) {
    const DrawItem &x = items[a], &y = items[b];
    if (x.transparent != y.transparent) return !x.transparent;
    if (x.transparent) return x.depth > y.depth;
    if (x.key.mesh != y.key.mesh) return x.key.mesh->id() < y.key.mesh->id();
    const uint64_t tx = x.key.texture ? x.key.texture->id() : 0;
    const uint64_t ty = y.key.texture ? y.key.texture->id() : 0;
    if (tx != ty) return tx < ty;
    if (x.key.doubleSided != y.key.doubleSided) return y.key.doubleSided;
    if (x.key.uvScale.x != y.key.uvScale.x) return x.key.uvScale.x < y.key.uvScale.x;
    if (x.key.uvScale.y != y.key.uvScale.y) return x.key.uvScale.y < y.key.uvScale.y;
    // Near to far inside a batch, so hidden pixels fail the depth test before shading.
    return x.depth < y.depth;
  };
  std::stable_sort(order.begin(), order.end(), keyLess);
  return order;
}

// The opaque casters the light's view holds, in draw order, one range per run of a mesh.
void CameraGatherer::addShadowCasters(const Camera& cam, float aspect, int shadowMapSize,
                                      const std::vector<std::size_t>& order, CameraPass& pass) {
  const Light* light = pass.light;
  pass.shadows = light && light->shadows && light->shadowStrength > 0;
  pass.lightViewProj = glm::mat4(1.0f);
  if (!pass.shadows) return;
  pass.lightViewProj = ViewVolume::fitShadow(
      cam.transform().localToWorldMatrix(), cam.projection == Projection::Orthographic,
      cam.fieldOfView, cam.orthographicSize, aspect, std::min(light->shadowDistance, cam.farClip),
      pass.lightDir, shadowMapSize);
  const ViewVolume lightVolume(pass.lightViewProj);
  for (const std::size_t i : order) {
    DrawItem& it = pass.items[i];
    if (!it.castShadows || it.transparent) continue;
    const Mesh& mesh = *it.key.mesh;
    const glm::mat4& m = it.instance.model;
    const float radius = worldRadius(mesh, m);
    if (radius > 0 && !lightVolume.intersectsSphere(worldCentre(mesh, m), radius)) continue;
    it.drawn = true;
    // One range per run of a mesh and sidedness (a one-sided caster is drawn with its back
    // faces culled).
    if (pass.shadowRanges.empty() || pass.shadowRanges.back().mesh != &mesh ||
        pass.items[pass.shadowRanges.back().item].key.doubleSided != it.key.doubleSided)
      pass.shadowRanges.push_back({&mesh, pass.instanceData.size(), 0, i});
    pass.instanceData.push_back(it.instance);
    ++pass.shadowRanges.back().count;
  }
}

// The visible items in draw order: opaque runs of one batch key share a range, every
// see-through item has one of its own.
void CameraGatherer::addVisibleItems(const std::vector<std::size_t>& order,
                                     const std::vector<char>& visible, CameraPass& pass) {
  std::vector<DrawItem>& items = pass.items;
  auto& ranges = pass.drawRanges;
  for (const std::size_t i : order) {
    if (!visible[i]) continue;
    DrawItem& it = items[i];
    it.drawn = true;
    ++stats_.meshesDrawn;
    if (ranges.empty() || it.transparent || !(items[ranges.back().item].key == it.key) ||
        items[ranges.back().item].transparent)
      ranges.push_back({it.key.mesh, pass.instanceData.size(), 0, i});
    pass.instanceData.push_back(it.instance);
    ++ranges.back().count;
  }
}

// Glows and particles: camera-facing sprites from one sheet, the alpha-blended ones far to near
// first, then the additive ones.
void CameraGatherer::collectSprites(World& world, const RenderRegistry& reg, const Camera& cam,
                                    glm::vec3 camForward, const ViewVolume& volume,
                                    CameraPass& pass) {
  alphaSprites_.clear();
  additiveSprites_.clear();
  collectParticles(world, cam, pass.camPos, camForward, volume);
  collectGlows(reg, cam, volume);
  std::sort(alphaSprites_.begin(), alphaSprites_.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [d, s] : alphaSprites_) pass.sprites.push_back(s);
  pass.alphaCount = pass.sprites.size();
  pass.sprites.insert(pass.sprites.end(), additiveSprites_.begin(), additiveSprites_.end());
}

void CameraGatherer::collectParticles(World& world, const Camera& cam, glm::vec3 camPos,
                                      glm::vec3 camForward, const ViewVolume& volume) {
  auto* runner = world.findSystem<ParticleRunner>();
  if (!runner) return;
  for (ParticleSystem* ps : runner->systems()) {
    if (!ps->isActiveAndEnabled()) continue;
    if (maskedOut(cam, ps->gameObject().layer())) continue;
    const ParticleSettings& s = ps->settings();
    const glm::vec4 uv = SpriteSheet::cell(s.sprite);
    const bool local = s.space == SimulationSpace::Local;
    const glm::mat4 toWorld = local ? ps->transform().localToWorldMatrix() : glm::mat4(1.0f);
    for (const Particle& p : ps->simulation().particles()) {
      if (p.color.a <= 0.002f || p.size <= 0) continue;
      const glm::vec3 pos = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
      const glm::vec3 vel = local ? glm::mat3(toWorld) * p.velocity : p.velocity;
      const SpriteInstance si{glm::vec4(pos, p.size), p.color, uv,
                              glm::vec4(vel, s.stretchWithVelocity ? 0.08f : 0.0f),
                              glm::vec4(glm::radians(p.rotation), 0, 0, 0)};
      if (!spriteInView(si, volume)) continue;
      if (s.blend == ParticleBlend::Alpha)
        alphaSprites_.push_back({glm::dot(pos - camPos, camForward), si});
      else
        additiveSprites_.push_back(si);
      ++stats_.particlesDrawn;
    }
  }
}

void CameraGatherer::collectGlows(const RenderRegistry& reg, const Camera& cam,
                                  const ViewVolume& volume) {
  for (Glow* g : reg.glows) {
    if (!g->isActiveAndEnabled() || !g->isOn()) continue;
    if (maskedOut(cam, g->gameObject().layer())) continue;
    const glm::vec3 pos = g->transform().position();
    const SpriteInstance si{glm::vec4(pos, g->size), glm::vec4(g->color * g->intensity, 1.0f),
                            SpriteSheet::cell(ParticleSprite::SoftCircle), glm::vec4(0.0f),
                            glm::vec4(0.0f)};
    if (!spriteInView(si, volume)) continue;
    additiveSprites_.push_back(si);
    ++stats_.glowsDrawn;
  }
}

// ---- the digest ----

void CameraGatherer::hash(const CameraPass& pass, FrameHash& h) {
  h.add(pass.vp);
  if (pass.empty()) return;
  hashView(pass, h);
  hashItems(pass, h);
  hashRanges(pass, h);
  h.addRange(pass.sprites);
  h.add(static_cast<uint64_t>(pass.alphaCount));
}

void CameraGatherer::hashView(const CameraPass& pass, FrameHash& h) {
  const Camera& cam = *pass.cam;
  h.add(pass.view);
  h.add(pass.proj);
  h.add(static_cast<int>(cam.clearMode));
  h.add(static_cast<int>(cam.projection));
  h.add(cam.clearColor);
  const RenderSettings& s = *pass.settings;
  h.add(s.skyTop);
  h.add(s.skyHorizon);
  h.add(s.skyBottom);
  h.add(s.ambientSky);
  h.add(s.ambientGround);
  h.add(s.fogColor);
  h.add(glm::vec2(s.fogStart, s.fogEnd));
  h.add(static_cast<int>(s.sun) * 2 + static_cast<int>(s.fog));
  h.add(pass.lightDir);
  h.add(pass.lightColor);
  h.add(pass.lightViewProj);
  h.add(static_cast<int>(pass.shadows));
  if (pass.light)
    h.add(glm::vec4(pass.light->color,
                    pass.light->shadowStrength + 3.0f * pass.light->shadowSoftness));
}

// Only what is drawn counts (what the view and the light's view leave out changes no pixel).
// Objects are compared at a quarter of a pixel of their place on screen: a body at rest that
// trembles by a fraction of a millimetre (as physics bodies do) does not count as a change,
// anything that moves visibly does.
void CameraGatherer::hashItems(const CameraPass& pass, FrameHash& h) {
  const Camera& cam = *pass.cam;
  const float tanHalf = std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float height = static_cast<float>(pass.vp.w);
  auto q = [](float v, float unit) {
    const double x = std::clamp(static_cast<double>(v) / unit, -9.0e15, 9.0e15);
    return static_cast<int64_t>(std::llround(std::isfinite(x) ? x : 0.0));
  };
  uint64_t drawnCount = 0;
  for (const DrawItem& it : pass.items) {
    if (!it.drawn) continue;
    ++drawnCount;
    const glm::mat4& m = it.instance.model;
    const float pixel = cam.projection == Projection::Orthographic
                            ? 2.0f * cam.orthographicSize / height
                            : 2.0f * std::max(it.depth, cam.nearClip) * tanHalf / height;
    const float step = std::max(pixel * 0.25f, 1e-6f);
    const Mesh& mesh = *it.key.mesh;
    const float radius = std::max(glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f, 1e-3f);
    for (int c = 0; c < 3; ++c) {
      h.add(q(m[3][c], step));
      // A turn or a change of size moves the surface by the change of the matrix times its size.
      for (int r = 0; r < 3; ++r) h.add(q(m[c][r], step / radius));
    }
    h.add(glm::vec2(it.instance.n0.w, it.instance.n1.w));
    h.add(it.instance.color);
    h.add(it.instance.emissive);
  }
  h.add(drawnCount);
}

void CameraGatherer::hashRanges(const CameraPass& pass, FrameHash& h) {
  for (const auto* ranges : {&pass.shadowRanges, &pass.drawRanges})
    for (const DrawRange& r : *ranges) {
      const DrawItem& it = pass.items[r.item];
      h.add(r.mesh->id());
      h.add(r.mesh->version());
      h.add(it.key.texture ? it.key.texture->id() : 0);
      h.add(it.key.texture ? it.key.texture->version() : 0);
      h.add(it.key.uvScale);
      h.add(static_cast<uint64_t>(r.first) * 4 + it.key.doubleSided * 2 + it.transparent);
      h.add(static_cast<uint64_t>(r.count));
    }
}

}  // namespace engine
