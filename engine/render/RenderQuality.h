#pragma once
// How much the Renderer spends per frame: multisampling, the sun's shadow map and its filter, and
// the resolution the 3D view is drawn at (the 2D overlays are always drawn at full resolution, so
// text stays sharp). The app picks a level per device from what the GL driver says about itself,
// and the player can override it (--quality low|medium|high).
#include <string>
#include <string_view>

namespace engine {

struct RendererOptions;

enum class RenderQuality { Auto, Low, Medium, High };

// "auto", "low", "medium", "high".
const char* qualityName(RenderQuality q);
// False for anything but those four names.
bool parseQuality(std::string_view text, RenderQuality& out);

// The level a device gets from its GL renderer and version strings: software rasterisers (every
// pixel shaded on the CPU) get Low, OpenGL ES devices (phones, where fill rate and battery are the
// limits) Medium, every other GPU High.
RenderQuality qualityForDevice(std::string_view glRenderer, bool gles);
// The same for the context current on this thread.
RenderQuality qualityForCurrentContext();

// Renderer options of a level (Auto is taken as High).
RendererOptions optionsForQuality(RenderQuality q);

}  // namespace engine
