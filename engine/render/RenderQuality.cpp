/*
 * Picks a quality tier for the graphics device and turns a tier into renderer settings. The GPU's
 * name and the kind of GL context decide the tier, which then selects one bundle of sample, shadow
 * and resolution values. A separate pair of functions maps tiers to text and back, sharing one set
 * of names.
 */
#include "engine/render/RenderQuality.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/BrowserPage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {

const char* qualityName(RenderQuality q) {
  switch (q) {
    case RenderQuality::Auto:
      return "auto";
    case RenderQuality::Low:
      return "low";
    case RenderQuality::Medium:
      return "medium";
    case RenderQuality::High:
      return "high";
  }
  return "auto";
}

// Matches exactly, case included: "low" parses, "Low" does not. On failure out keeps its old
// value, so a caller can preset a default.
bool parseQuality(std::string_view text, RenderQuality& out) {
  for (RenderQuality q :
       {RenderQuality::Auto, RenderQuality::Low, RenderQuality::Medium, RenderQuality::High})
    if (text == qualityName(q)) {
      out = q;
      return true;
    }
  return false;
}

RenderQuality qualityForDevice(std::string_view glRenderer, bool gles) {
  std::string lower(glRenderer);
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Rasterisers that shade every pixel on the CPU.
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer",
                           "lavapipe", "microsoft basic render"})
    if (lower.find(soft) != std::string::npos) return RenderQuality::Low;
  return gles ? RenderQuality::Medium : RenderQuality::High;
}

// Needs a current GL context outside the browser. A null name becomes empty, matches no
// rasteriser, and leaves the choice to the context kind.
RenderQuality qualityForCurrentContext() {
  if (kBrowser) return qualityForDevice(browserGpuName(), true);
  const GLubyte* r = glGetString(GL_RENDERER);
  return qualityForDevice(r ? reinterpret_cast<const char*>(r) : "", !epoxy_is_desktop_gl());
}

RendererOptions optionsForQuality(RenderQuality q) {
  RendererOptions o;
  switch (q) {
    case RenderQuality::Low:
      o.samples = 1;
      // About the reduced view's own resolution: a larger map only costs fill.
      o.shadowMapSize = 512;
      o.shadowTaps = 1;
      o.cullShadowBackFaces = true;
      o.resolutionScale = 0.5f;
      break;
    case RenderQuality::Medium:
      o.samples = 2;
      o.shadowMapSize = 1024;
      o.shadowTaps = 4;
      o.resolutionScale = 0.75f;
      break;
    case RenderQuality::Auto:
    case RenderQuality::High:
      o.samples = 4;
      o.shadowMapSize = 2048;
      o.shadowTaps = 4;
      o.resolutionScale = 1.0f;
      break;
  }
  // Auto shares High's settings above and is stored as High, so the options always carry a
  // concrete tier.
  o.quality = q == RenderQuality::Auto ? RenderQuality::High : q;
  return o;
}

}  // namespace engine
