#pragma once
// Draws the world: every active Camera's view in rising depth (sky, lit and shadowed meshes,
// glows, particles), then the registered overlays (the UI) on top. Needs a current OpenGL 3.3
// context (a Window, or the offscreen driver in tests); the app installs it with
// world.installSystem(Renderer::create(...)) only then, and everything else runs headless
// without it. It owns every GPU object (meshes, textures, shaders, the frame buffers) and frees
// them with itself, so it must go before the context does.
//
// Each frame is drawn into an offscreen frame buffer, then copied to the window; the last frame
// can be read back (readPixels, writeScreenshot).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderStats.h"

namespace engine {

class World;
class Camera;

struct RendererOptions {
  // Multisampling of the 3D view (1: none).
  int samples = 4;
  int shadowMapSize = 2048;
  // Taps of the shadow filter: 4 (a soft 4x4 edge) or 1 (the hardware's 2x2 comparison).
  int shadowTaps = 4;
  // The shadow pass skips the back faces of closed one-sided meshes: about half its fill. The
  // depth kept is that of the faces towards the sun either way, but the depth bias of thin parts
  // differs, so a few pixels of contact shadow beside a tyre change.
  bool cullShadowBackFaces = false;
  // The 3D view's resolution against the window's (0.25 to 1), stretched to fit; the overlays
  // are always drawn at full resolution.
  float resolutionScale = 1.0f;
  // The level these came from (see RenderQuality.h).
  RenderQuality quality = RenderQuality::High;
  // Copy each frame to the window's own frame buffer (off for pure offscreen use).
  bool presentToWindow = true;
  // Keep each frame in a buffer of its own, to read back (readPixels, screenshots). Off, a
  // window's picture is composed in the window itself where it can, which saves a full-size
  // buffer; readPixels then has nothing to read.
  bool keepFrame = true;
  // Skip drawing a frame that would show exactly the last one (frameDrawn() tells): nothing to
  // rasterise and nothing to present while a screen stands still.
  bool skipUnchangedFrames = true;
  // Upload meshes in the compact vertex (20 bytes: packed normal, 16-bit uvs) with 16-bit
  // indices where they fit; off, every vertex goes as the Mesh holds it (32 bytes).
  bool compactVertices = true;
  // Where linked shader programs are kept between runs (see ShaderCache.h); empty: compile every
  // time.
  std::filesystem::path shaderCacheFolder;
};

class Renderer : public System {
 public:
  // Checks the current context (OpenGL 3.3 or better) and builds the shaders; nullptr and a
  // one-line reason when it can't.
  static std::unique_ptr<Renderer> create(std::string& error, RendererOptions options = {});
  ~Renderer() override;

  // After the game's systems: draws what the late phase left.
  int order() const override { return 1000; }
  void onDraw(World& world) override;

  // Off: onDraw does nothing; the last frame stays readable. Drawing also pauses by itself while
  // the window that owns the context is minimised.
  void setDrawingEnabled(bool on) { drawing_ = on; }
  bool drawingEnabled() const { return drawing_; }

  // True when the last onDraw drew a new frame (to present); false when it was unchanged and
  // skipped, or drawing is off.
  bool frameDrawn() const { return frameDrawn_; }
  // Draw the next frame even if it is unchanged (the window was exposed and lost its pixels).
  void invalidate() { invalidated_ = true; }

  void addOverlay(Overlay* overlay);
  void removeOverlay(Overlay* overlay);

  // The last frame drawn, row 0 at the top; empty before the first frame.
  Image readPixels() const;
  // The last frame as a PNG; false (with a warning) when nothing was drawn yet or the file can't
  // be written.
  bool writeScreenshot(const std::string& path) const;

  // Draws at this level from the next frame on: the buffers, the shadow map and the shadow
  // filter change at once. Auto starts at the level the driver's name suggests and follows the
  // measured frame times of the next seconds (AutoQuality.h).
  void setQuality(RenderQuality quality);
  // What was asked for (Auto included); options().quality is the level drawn at.
  RenderQuality requestedQuality() const { return requested_; }
  // On: the level asked for in the World's DisplaySettings (the settings screen) is applied
  // whenever it changes, before a frame is drawn. The windowed application turns it on.
  void followQualitySetting(bool on);

  const RenderStats& stats() const { return stats_; }
  const RendererOptions& options() const { return options_; }
  // "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe"
  std::string contextDescription() const;
  // How many of the renderer's shader programs were loaded from the shader cache (0 to 5).
  int programsFromCache() const;

  struct Impl;

 private:
  explicit Renderer(RendererOptions options);
  void drawAt(RenderQuality level);
  std::unique_ptr<Impl> impl_;
  RendererOptions options_;
  RenderStats stats_;
  std::vector<Overlay*> overlays_;
  bool drawing_ = true;
  bool frameDrawn_ = false;
  bool invalidated_ = false;
  uint64_t lastDigest_ = 0;
  RenderQuality requested_ = RenderQuality::High;
  bool followSetting_ = false;
  bool settingSeen_ = false;
  RenderQuality lastSetting_ = RenderQuality::Auto;
};

// Runs `frames` frames of the world (fixed 1/60 s each), then writes the last one as a PNG.
// The world needs an installed Renderer. For the --screenshot FILE.png --frames N option.
bool renderFramesToPng(World& world, int frames, const std::string& path);

}  // namespace engine
