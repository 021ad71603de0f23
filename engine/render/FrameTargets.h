#pragma once
// The buffers a frame is drawn into. The cameras draw into the scene buffer: a multisampled one,
// a reduced-resolution one (at a resolution scale below 1, stretched to the frame afterwards) or
// the frame itself. The frame is a colour texture at the window's size that the picture is
// composed in and read back from; without keepFrame, and when the cameras draw into a buffer of
// their own anyway, the picture is composed straight in the window instead (no frame buffer).
// Needs the Renderer's context.
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

struct RendererOptions;

class FrameTargets {
 public:
  FrameTargets() = default;
  ~FrameTargets();
  FrameTargets(const FrameTargets&) = delete;
  FrameTargets& operator=(const FrameTargets&) = delete;

  // Takes the multisampling (as far as the driver offers it), the resolution scale (clamped to
  // 0.25..1) and keepFrame from the options; called again, drops the buffers made so far.
  void init(const RendererOptions& options);
  int samples() const { return samples_; }
  float resolutionScale() const { return resolutionScale_; }

  // Makes the buffers for a frame of `size` (again only when it changes); false when the driver
  // cannot hold them, and nothing is drawn at that size.
  bool ensure(glm::ivec2 size);
  glm::ivec2 frameSize() const { return frameSize_; }
  // The 3D view's size: the frame's, or smaller at a resolution scale below 1.
  glm::ivec2 sceneSize() const { return sceneSize_; }

  // Where the cameras draw.
  unsigned sceneFramebuffer() const {
    return multisampledFbo_ ? multisampledFbo_ : scaledFbo_ ? scaledFbo_ : frameFbo_;
  }
  // Where the picture is composed and read back from; 0 when it is composed in the window.
  unsigned frameFramebuffer() const { return frameFbo_; }
  // 0 when the cameras do not draw multisampled.
  unsigned multisampledFramebuffer() const { return multisampledFbo_; }
  // 0 when the 3D view is drawn at the frame's size.
  unsigned scaledFramebuffer() const { return scaledFbo_; }

  // Called when a frame was composed: from now on it can be read back (with a frame buffer).
  void markDrawn() { hasFrame_ = frameFbo_ != 0; }
  // The last frame composed, row 0 at the top; empty when there is none to read.
  Image readPixels() const;

  // Copies colour from one frame buffer to another (0: the window), stretching as needed.
  static void blit(unsigned from, unsigned to, glm::ivec2 fromSize, glm::ivec2 toSize);

 private:
  bool makeFrameBuffer(glm::ivec2 size);
  void makeScaledBuffer();
  void makeMultisampledBuffer();
  void attachFrameDepth(glm::ivec2 size);
  bool refuse(glm::ivec2 size);
  void release();

  int samples_ = 1;
  float resolutionScale_ = 1.0f;
  bool keepFrame_ = true;
  glm::ivec2 frameSize_{0, 0};
  glm::ivec2 sceneSize_{0, 0};
  glm::ivec2 refusedSize_{0, 0};
  unsigned multisampledFbo_ = 0, multisampledColor_ = 0, multisampledDepth_ = 0;  // sceneSize
  unsigned frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
  unsigned scaledFbo_ = 0, scaledColor_ = 0, scaledDepth_ = 0;  // sceneSize
  bool hasFrame_ = false;  // a picture can be read back from the frame
  bool ready_ = false;     // the buffers for frameSize exist
};

}  // namespace engine
