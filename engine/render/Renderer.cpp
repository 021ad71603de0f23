#include "engine/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "engine/app/DisplaySettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AutoQuality.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDrawer.h"
#include "engine/render/CameraGatherer.h"
#include "engine/render/FrameHash.h"
#include "engine/render/FrameTargets.h"
#include "engine/render/GpuCache.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/UiAtlas.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool minimised(SDL_Window* window) {
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

// The window's size: normally the screen's; while a resize is on its way the picture is
// stretched to fit.
glm::ivec2 drawableSize(SDL_Window* window, glm::ivec2 screen) {
  glm::ivec2 size = screen;
  if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, glm::ivec2(1));
}

}  // namespace

// The frame's parts and the steps that put them together.
struct Renderer::Impl {
  Impl(RenderStats& stats, const RendererOptions& options)
      : stats(stats),
        cache(stats, options.compactVertices),
        atlas(stats),
        overlays(stats, atlas, cache),
        gatherer(stats),
        drawer(stats, cache, shadowMap) {}

  bool init(std::string& error, const RendererOptions& options);
  // Another quality's buffers, shadow map and shadow filter; the options say what they became.
  void applyQuality(RendererOptions& options);

  // Gathers every active camera's pass in rising depth; returns how many there are.
  std::size_t gatherCameras(World& world, const RenderRegistry& reg);
  // Of everything the frame is drawn from (the overlays recorded).
  uint64_t digest(glm::ivec2 screen, std::size_t passCount) const;
  void drawFrame(const RenderRegistry* reg, std::size_t passCount, glm::ivec2 screen,
                 glm::ivec2 window, bool presentToWindow);

  static void clearTarget(GLuint fbo, glm::ivec2 size);
  void drawCameras(const RenderRegistry& reg, std::size_t passCount);
  void composeOverlays(bool overlaysOnly, glm::ivec2 screen, GLuint out, glm::ivec2 outSize);
  void collectGarbage();
  void reportGlError();

  RenderStats& stats;
  FrameTargets targets;
  ShadowMap shadowMap;
  GpuCache cache;
  UiAtlas atlas;
  OverlayPass overlays;
  CameraGatherer gatherer;
  CameraDrawer drawer;
  std::vector<CameraPass> passes;
  AutoQuality autoQuality;
  int programsFromCache = 0;
  int64_t frame = 0;
  bool drawnOnce = false;
  bool reportedGlError = false;
};

bool Renderer::Impl::init(std::string& error, const RendererOptions& options) {
  const bool gles = !epoxy_is_desktop_gl();
  const ShaderCache shaderCache(options.shaderCacheFolder);
  cache.init();
  if (!drawer.init(error, options.shadowTaps, gles, &shaderCache) ||
      !overlays.init(error, gles, &shaderCache))
    return false;
  programsFromCache = drawer.programsFromCache() + (overlays.programFromCache() ? 1 : 0);
  targets.init(options);
  drawer.setCullShadowBackFaces(options.cullShadowBackFaces);
  atlas.init();
  shadowMap.ensure(std::clamp(options.shadowMapSize, 256, 8192));
  // Every program is built: the driver may free its compiler's state (several MiB with a
  // software rasteriser). Building a shader later still works.
  glReleaseShaderCompiler();
  return true;
}

void Renderer::Impl::applyQuality(RendererOptions& options) {
  targets.init(options);
  drawer.setCullShadowBackFaces(options.cullShadowBackFaces);
  shadowMap.ensure(std::clamp(options.shadowMapSize, 256, 8192));
  const ShaderCache shaderCache(options.shaderCacheFolder);
  if (!drawer.setShadowTaps(options.shadowTaps, !epoxy_is_desktop_gl(), &shaderCache))
    options.shadowTaps = options.shadowTaps > 1 ? 1 : 4;  // the old filter stays
  glReleaseShaderCompiler();
  options.samples = targets.samples();
  options.shadowMapSize = shadowMap.size();
  options.resolutionScale = targets.resolutionScale();
}

std::size_t Renderer::Impl::gatherCameras(World& world, const RenderRegistry& reg) {
  std::vector<Camera*> cams;
  for (Camera* c : reg.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (passes.size() < cams.size()) passes.resize(cams.size());
  for (std::size_t i = 0; i < cams.size(); ++i)
    gatherer.gather(world, reg, *cams[i], targets.sceneSize(), shadowMap.size(), passes[i]);
  return cams.size();
}

uint64_t Renderer::Impl::digest(glm::ivec2 screen, std::size_t passCount) const {
  FrameHash h;
  h.add(screen);
  h.add(targets.sceneSize());
  h.add(static_cast<uint64_t>(passCount));
  for (std::size_t i = 0; i < passCount; ++i) CameraGatherer::hash(passes[i], h);
  overlays.hash(h);
  return h.value();
}

void Renderer::Impl::drawFrame(const RenderRegistry* reg, std::size_t passCount, glm::ivec2 screen,
                               glm::ivec2 window, bool presentToWindow) {
  if (++frame % 120 == 0) collectGarbage();
  // Where the picture is composed: the frame, or the window itself.
  const GLuint out = targets.frameFramebuffer();
  const glm::ivec2 outSize = out ? screen : window;
  // With no camera (a loading picture) the overlays go straight where the picture is composed:
  // nothing to clear or stretch twice.
  const bool overlaysOnly = passCount == 0;
  if (overlaysOnly) {
    clearTarget(out, outSize);
  } else {
    clearTarget(targets.sceneFramebuffer(), targets.sceneSize());
    drawCameras(*reg, passCount);
  }
  atlas.startFrame();
  composeOverlays(overlaysOnly, screen, out, outSize);
  targets.markDrawn();
  drawnOnce = true;
  if (presentToWindow && out) FrameTargets::blit(out, 0, screen, window);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  reportGlError();
}

void Renderer::Impl::clearTarget(GLuint fbo, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Impl::drawCameras(const RenderRegistry& reg, std::size_t passCount) {
  const GpuCache::MeshLookup gpu = cache.uploadMeshes(reg.meshRenderers);
  for (std::size_t i = 0; i < passCount; ++i)
    drawer.draw(passes[i], gpu, targets.sceneFramebuffer());
}

// The overlays over the cameras' view, which is resolved (and stretched, when reduced) to where
// the picture is composed.
void Renderer::Impl::composeOverlays(bool overlaysOnly, glm::ivec2 screen, GLuint out,
                                     glm::ivec2 outSize) {
  const GLuint multisampled = targets.multisampledFramebuffer();
  if (overlaysOnly) {
    overlays.drawAll(screen, outSize);
  } else if (const GLuint scaled = targets.scaledFramebuffer()) {
    const glm::ivec2 sceneSize = targets.sceneSize();
    overlays.drawIntoReducedView(targets.resolutionScale(), screen, sceneSize);
    if (multisampled) FrameTargets::blit(multisampled, scaled, sceneSize, sceneSize);
    FrameTargets::blit(scaled, out, sceneSize, outSize);
    glBindFramebuffer(GL_FRAMEBUFFER, out);
    overlays.drawOverStretchedView(screen, outSize);
  } else {
    overlays.drawAll(screen, screen);
    // A multisampled buffer resolves only at its own size.
    if (multisampled) FrameTargets::blit(multisampled, out, screen, screen);
  }
}

void Renderer::Impl::collectGarbage() {
  atlas.collectGarbage();
  cache.collectGarbage();
}

void Renderer::Impl::reportGlError() {
  if (reportedGlError) return;
  const GLenum err = glGetError();
  if (err == GL_NO_ERROR) return;
  reportedGlError = true;
  logWarning("renderer: OpenGL error " + std::to_string(err) + " while drawing");
}

// ---------------------------------------------------------------------------------------------

Renderer::Renderer(RendererOptions options) : options_(options) {
  impl_ = std::make_unique<Impl>(stats_, options_);
}

Renderer::~Renderer() = default;

namespace {

// The parts of the options that a quality level sets; the rest (the window's, the caller's) stay.
void takeQualityOf(RendererOptions& into, const RendererOptions& level) {
  into.samples = level.samples;
  into.shadowMapSize = level.shadowMapSize;
  into.shadowTaps = level.shadowTaps;
  into.cullShadowBackFaces = level.cullShadowBackFaces;
  into.resolutionScale = level.resolutionScale;
  into.quality = level.quality;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(std::string& error, RendererOptions options) {
  if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
    error = "renderer: no OpenGL 3.3 or OpenGL ES 3.0 context is current";
    return nullptr;
  }
  RenderQuality requested = options.quality;
  if (requested == RenderQuality::Auto) {
    // Auto starts where the driver's name suggests, and measures from there.
    takeQualityOf(options, optionsForQuality(qualityForCurrentContext()));
  }
  std::unique_ptr<Renderer> r(new Renderer(options));
  if (!r->impl_->init(error, options)) return nullptr;
  r->options_.samples = r->impl_->targets.samples();
  r->options_.shadowMapSize = r->impl_->shadowMap.size();
  r->options_.shadowTaps = options.shadowTaps > 1 ? 4 : 1;
  r->options_.resolutionScale = r->impl_->targets.resolutionScale();
  r->requested_ = requested;
  if (requested == RenderQuality::Auto) r->impl_->autoQuality.start(options.quality);
  return r;
}

void Renderer::setQuality(RenderQuality quality) {
  requested_ = quality;
  RenderQuality level = quality;
  if (quality == RenderQuality::Auto) {
    level = qualityForCurrentContext();
    impl_->autoQuality.start(level);
  }
  drawAt(level);
}

void Renderer::drawAt(RenderQuality level) {
  if (level == options_.quality) return;
  takeQualityOf(options_, optionsForQuality(level));
  impl_->applyQuality(options_);
  invalidated_ = true;
}

void Renderer::followQualitySetting(bool on) {
  followSetting_ = on;
  settingSeen_ = false;
}

int Renderer::programsFromCache() const {
  return impl_->programsFromCache;
}

std::string Renderer::contextDescription() const {
  auto str = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + str(GL_VERSION) + ", " + str(GL_RENDERER);
}

void Renderer::addOverlay(Overlay* overlay) {
  if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
    overlays_.push_back(overlay);
}

void Renderer::removeOverlay(Overlay* overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

void Renderer::onDraw(World& world) {
  frameDrawn_ = false;
  // Nothing to draw for while switched off or while the window drawn into is minimised.
  SDL_Window* target = SDL_GL_GetCurrentWindow();
  if (!drawing_ || minimised(target)) {
    stats_ = RenderStats{};
    return;
  }
  if (followSetting_) {
    if (const DisplaySettings* display = world.findSystem<DisplaySettings>()) {
      if (!settingSeen_ || display->quality != lastSetting_) {
        if (display->quality != requested_) setQuality(display->quality);
        lastSetting_ = display->quality;
        settingSeen_ = true;
      }
    }
  }
  const auto started = Clock::now();
  const RenderStats last = stats_;
  stats_ = RenderStats{};
  Impl& g = *impl_;
  const glm::ivec2 screen(std::max(1, world.screen().width), std::max(1, world.screen().height));
  if (!g.targets.ensure(screen)) return;

  // ---- gather everything the frame shows ----
  const RenderRegistry* reg = world.findSystem<RenderRegistry>();
  const std::size_t passCount = reg ? g.gatherCameras(world, *reg) : 0;
  g.overlays.record(overlays_, screen);

  // ---- the same picture as the last frame: nothing to draw ----
  const uint64_t digest = g.digest(screen, passCount);
  if (options_.skipUnchangedFrames && g.drawnOnce && !invalidated_ && digest == lastDigest_) {
    stats_ = last;
    stats_.textureUploads = 0;  // nothing is uploaded for a frame not drawn
    stats_.skipped = true;
    return;
  }
  lastDigest_ = digest;
  invalidated_ = false;

  // ---- draw it ----
  g.drawFrame(reg, passCount, screen, drawableSize(target, screen), options_.presentToWindow);
  frameDrawn_ = true;
  if (requested_ == RenderQuality::Auto && g.autoQuality.measuring() && passCount > 0) {
    // What the frame really costs: with most drivers the drawing happens after the calls return.
    glFinish();
    drawAt(g.autoQuality.addFrame(msSince(started)));
  }
  stats_.cpuMilliseconds = msSince(started);
}

Image Renderer::readPixels() const {
  return impl_->targets.readPixels();
}

bool Renderer::writeScreenshot(const std::string& path) const {
  const Image img = readPixels();
  if (img.empty()) {
    logWarning("screenshot: no frame has been drawn yet");
    return false;
  }
  return img.savePng(path);
}

bool renderFramesToPng(World& world, int frames, const std::string& path) {
  Renderer* r = world.findSystem<Renderer>();
  if (!r) {
    logWarning("screenshot: no renderer is installed (a window or offscreen context is needed)");
    return false;
  }
  for (int i = 0; i < std::max(1, frames); ++i) world.runFrame(1.0f / 60.0f);
  return r->writeScreenshot(path);
}

}  // namespace engine
