#include "engine/render/FrameTargets.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A frame buffer with a colour and a depth-stencil render buffer at `size` (multisampled when
// samples is above 0); false, with nothing left behind, when the driver refuses it.
bool makeRenderTarget(glm::ivec2 size, int samples, GLuint& fbo, GLuint& color, GLuint& depth) {
  auto storage = [&](GLuint& rb, GLenum format) {
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  };
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  storage(color, GL_RGBA8);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  storage(depth, GL_DEPTH24_STENCIL8);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  glDeleteFramebuffers(1, &fbo);
  const GLuint rbs[] = {color, depth};
  glDeleteRenderbuffers(2, rbs);
  fbo = color = depth = 0;
  return false;
}

}  // namespace

FrameTargets::~FrameTargets() {
  release();
}

void FrameTargets::init(const RendererOptions& options) {
  // Again (another quality): the next ensure() makes the buffers anew.
  release();
  frameSize_ = refusedSize_ = {0, 0};
  resolutionScale_ = std::clamp(options.resolutionScale, 0.25f, 1.0f);
  keepFrame_ = options.keepFrame;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::clamp(options.samples, 1, std::max(1, static_cast<int>(maxSamples)));
}

void FrameTargets::release() {
  if (multisampledFbo_) glDeleteFramebuffers(1, &multisampledFbo_);
  if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
  if (scaledFbo_) glDeleteFramebuffers(1, &scaledFbo_);
  const GLuint rbs[] = {multisampledColor_, multisampledDepth_, frameDepth_, scaledColor_,
                        scaledDepth_};
  glDeleteRenderbuffers(5, rbs);
  if (frameColor_) glDeleteTextures(1, &frameColor_);
  multisampledFbo_ = multisampledColor_ = multisampledDepth_ = 0;
  frameFbo_ = frameColor_ = frameDepth_ = 0;
  scaledFbo_ = scaledColor_ = scaledDepth_ = 0;
  hasFrame_ = false;
  ready_ = false;
}

bool FrameTargets::ensure(glm::ivec2 size) {
  if (size == frameSize_ && ready_) return true;
  // A size the driver already refused: no frame (and no new complaint) until it changes.
  if (size == refusedSize_) return false;
  release();
  frameSize_ = size;
  sceneSize_ = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * resolutionScale_)));
  if (keepFrame_ || (sceneSize_ == size && samples_ <= 1))
    if (!makeFrameBuffer(size)) return refuse(size);
  if (sceneSize_ != size) makeScaledBuffer();
  if (samples_ > 1) makeMultisampledBuffer();
  // The fallbacks above may have left the cameras nothing of their own to draw into.
  if (!frameFbo_ && !multisampledFbo_ && !scaledFbo_ && !makeFrameBuffer(size)) return refuse(size);
  refusedSize_ = {0, 0};
  if (sceneFramebuffer() == frameFbo_) attachFrameDepth(size);
  ready_ = true;
  return true;
}

bool FrameTargets::refuse(glm::ivec2 size) {
  logError("renderer: the driver cannot hold a " + std::to_string(size.x) + "x" +
           std::to_string(size.y) + " frame; nothing is drawn at that size");
  // Kept, the broken buffer would pass for a drawn frame from the next frame on.
  release();
  frameSize_ = {0, 0};
  refusedSize_ = size;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return false;
}

bool FrameTargets::makeFrameBuffer(glm::ivec2 size) {
  glGenFramebuffers(1, &frameFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
  glGenTextures(1, &frameColor_);
  glBindTexture(GL_TEXTURE_2D, frameColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void FrameTargets::makeScaledBuffer() {
  if (makeRenderTarget(sceneSize_, 0, scaledFbo_, scaledColor_, scaledDepth_)) return;
  logWarning("renderer: no reduced-resolution buffer, drawing the 3D view at full size");
  sceneSize_ = frameSize_;
}

void FrameTargets::makeMultisampledBuffer() {
  if (makeRenderTarget(sceneSize_, samples_, multisampledFbo_, multisampledColor_,
                       multisampledDepth_))
    return;
  logWarning("renderer: multisampling unavailable, drawing without it");
  samples_ = 1;
}

// Depth only when the cameras draw straight into the frame: the overlays need none.
void FrameTargets::attachFrameDepth(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
  glGenRenderbuffers(1, &frameDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            frameDepth_);
}

Image FrameTargets::readPixels() const {
  if (!hasFrame_) return {};
  Image img(frameSize_.x, frameSize_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, frameSize_.x, frameSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels().data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  img.flipVertical();
  // The frame is opaque; blending leaves stray alpha that would show as holes in a PNG.
  for (std::size_t i = 3; i < img.pixels().size(); i += 4) img.pixels()[i] = 255;
  return img;
}

void FrameTargets::blit(unsigned from, unsigned to, glm::ivec2 fromSize, glm::ivec2 toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
