// Stress scene for the renderer: 400 meshes, 1,000 particles and 20 labels drawn for 300 frames.
// Prints the CPU milliseconds the renderer spends per frame, the whole frame time and the draw
// calls per frame. Run under xvfb-run (or SDL_VIDEODRIVER=offscreen);
// --png FILE writes the last frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/effects/ParticlePresets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;
using content::ParticlePresets;

namespace {

// Textures and positions are parallel lists: entry i of one belongs to entry i of the other, so
// both must grow together. The loop runs over textures and reads positions without a bounds check.
class Labels : public Overlay {
 public:
  void drawOverlay(Draw2D& d) override {
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const auto& t = textures[i];
      const glm::vec2 at = positions[i];
      // The dark panel goes first so that the text quad lands on top of it. It reaches 6 pixels
      // past the text at the sides and 3 above and below: an 80x24 label at (24, 20) gets a panel
      // from (18, 17) to (110, 47).
      d.quad({at - glm::vec2(6, 3), at + glm::vec2(t->width() + 6, t->height() + 3),
              glm::vec4(0.05f, 0.07f, 0.12f, 0.55f), nullptr});
      d.quad({at, at + glm::vec2(t->width(), t->height()), glm::vec4(1.0f), t});
    }
  }
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<glm::vec2> positions;
};

// Makes vertical bands, n across the 64 pixels, by integer division: even bands take b and odd
// ones a. With n = 12, x = 0 to 5 gives band 0 and x = 6 to 10 band 1, so widths alternate between
// 5 and 6 pixels where 64 does not divide evenly.
Image stripes(glm::u8vec4 a, glm::u8vec4 b, int n) {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.set(x, y, ((x * n / 64) % 2) ? a : b);
  return img;
}

// Fills the world with a fixed layout in which each position and size follows from a loop index,
// so runs can be compared with each other. Changing a count or a mesh here changes the load, and
// older figures no longer compare.
void buildScene(World& w) {
  SceneObject& cam = w.createObject("Main Camera");
  cam.transform().setPosition({16, 4.5f, -17});
  cam.transform().lookAt({25, 1.0f, 4});
  cam.addComponent<Camera>().fieldOfView = 50;

  SceneObject& sun = w.createObject("Sun");
  sun.transform().lookAt(glm::vec3(0.9f, -1.0f, 0.35f));
  sun.addComponent<Light>();
  w.createObject("Air").addComponent<RenderSettings>();

  auto ground = Material::create({0.45f, 0.6f, 0.32f, 1}, "Ground");
  auto asphalt = Material::create({0.32f, 0.32f, 0.34f, 1}, "Asphalt");
  // The four container materials share this one texture and differ only in colour.
  auto containerTex = Texture::create(stripes({255, 255, 255, 255}, {200, 200, 200, 255}, 12));
  std::vector<std::shared_ptr<Material>> containers;
  for (glm::vec4 c : {glm::vec4(0.8f, 0.25f, 0.15f, 1), glm::vec4(0.15f, 0.45f, 0.75f, 1),
                      glm::vec4(0.9f, 0.65f, 0.15f, 1), glm::vec4(0.2f, 0.6f, 0.35f, 1)}) {
    auto m = Material::create(c, "Container");
    m->texture = containerTex;
    containers.push_back(m);
  }
  auto barrel = Material::create({0.85f, 0.2f, 0.1f, 1}, "Barrel");
  auto ramp = Material::create({0.7f, 0.55f, 0.35f, 1}, "Ramp");
  auto rubber = Material::create({0.1f, 0.1f, 0.11f, 1}, "Tyre");
  auto chrome = Material::create({0.75f, 0.78f, 0.82f, 1}, "Chrome");
  auto lamp = Material::create({1, 0.9f, 0.6f, 1}, "Lamp");
  lamp->emissive = {0.8f, 0.6f, 0.3f};

  // Each object takes its name from its mesh, so the mesh must not be null.
  auto add = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, glm::vec3 p,
                 glm::vec3 s, glm::vec3 euler = glm::vec3(0.0f)) -> SceneObject& {
    SceneObject& o = w.createObject(mesh->name());
    o.transform().setPosition(p);
    o.transform().setEulerAngles(euler);
    o.transform().setLocalScale(s);
    o.addComponent<MeshRenderer>(mesh, mat);
    return o;
  };
  // Counts mesh objects only. Ground and asphalt make 2, so the loop below adds 398 more and stops
  // at 400, with i ending at 397.
  int count = 0;
  add(PrimitiveMeshes::box(), ground, {60, -0.5f, 10}, {200, 1, 60});
  add(PrimitiveMeshes::box(), asphalt, {60, 0.01f, 0}, {200, 0.02f, 4});
  count += 2;
  // Containers, ramps, barrels and tyres along the course, and scenery behind it.
  for (int i = 0; count < 400; ++i) {
    // Lays the objects out in rows of 40, 2.2 apart in x and 3.2 in z. For i = 85 the column is 5
    // and the row 2, which gives x = 1.0 and z = 9.4.
    const float x = static_cast<float>(i % 40) * 2.2f - 10;
    const int row = i / 40;
    const float z = 3.0f + row * 3.2f;
    // The cycle of seven mixes meshes and materials within each row, with containers taking two
    // turns out of seven.
    switch (i % 7) {
      case 0:
      case 1:
        add(PrimitiveMeshes::box(), containers[(i / 2) % 4], {x, 1.2f + (row % 2) * 0.0f, z},
            {2.0f, 2.4f, 2.4f});
        break;
      case 2:
        add(PrimitiveMeshes::wedge(), ramp, {x, 0.6f, z}, {2.0f, 1.2f, 2.0f});
        break;
      case 3:
        add(PrimitiveMeshes::cylinder(), barrel, {x, 0.6f, z}, {0.8f, 1.2f, 0.8f});
        break;
      case 4:
        add(PrimitiveMeshes::torus(0.18f), rubber, {x, 0.5f, z}, {1, 1, 1});
        break;
      case 5:
        add(PrimitiveMeshes::sphere(10, false), chrome, {x, 0.5f, z}, {1, 1, 1});
        break;
      default:
        add(PrimitiveMeshes::capsule(), lamp, {x, 1.0f, z}, {0.4f, 0.5f, 0.4f});
        break;
    }
    ++count;
  }
  // 1,000 particles: fireworks, dust and exhaust running at their caps.
  const glm::vec4 colors[] = {
      {1, 0.3f, 0.2f, 1}, {0.3f, 0.7f, 1, 1}, {1, 0.85f, 0.2f, 1}, {0.5f, 1, 0.4f, 1}};
  // The caps set here and below allow at most 4 x 200 + 2 x 100 + 100 = 1,100 live particles. Each
  // system gets its own copy of the preset, so the overrides do not leak into the others.
  for (int i = 0; i < 4; ++i) {
    SceneObject& o = w.createObject("Fireworks");
    o.transform().setPosition({22.0f + i * 3.5f, 0.2f, 1.5f});
    ParticleSettings s = ParticlePresets::fireworks(colors[i]);
    s.rate = 150;
    s.size = {0.25f, 0.4f};
    s.maxParticles = 200;
    o.addComponent<ParticleSystem>(s);
  }
  for (int i = 0; i < 2; ++i) {
    SceneObject& o = w.createObject("Dust");
    o.transform().setPosition({16.0f + i * 18, 0.1f, -0.5f});
    ParticleSettings s = ParticlePresets::dust();
    s.rate = 100;
    s.maxParticles = 100;
    o.addComponent<ParticleSystem>(s).setRate(100);
  }
  SceneObject& ex = w.createObject("Exhaust");
  ex.transform().setPosition({20, 0.6f, -0.3f});
  ex.transform().setEulerAngles({0, 0, 70});
  ParticleSettings s = ParticlePresets::exhaust();
  s.rate = 120;
  s.maxParticles = 100;
  ex.addComponent<ParticleSystem>(s);
  SceneObject& halo = w.createObject("TailLight");
  halo.transform().setPosition({19.6f, 1.0f, -0.4f});
  halo.addComponent<Glow>();
}

}  // namespace

// Opens a window, puts a renderer into a world, builds the scene, warms it up, then times the
// frames and prints averages. Failing to get a window or a renderer, or to write the picture, ends
// with exit code 1.
int main(int argc, char** argv) {
  std::string png;
  int frames = 300;
  int samples = 4;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--png") && i + 1 < argc) png = argv[++i];
    // Text that is not a number becomes 0 in atoi and is raised to 1, so "--frames abc" runs one
    // frame and the averages below never divide by zero.
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::max(1, std::atoi(argv[++i]));
    if (!std::strcmp(argv[i], "--samples") && i + 1 < argc)
      samples = std::max(1, std::atoi(argv[++i]));
  }
  WindowOptions wo;
  // With vsync on, present could wait for the display, and the frame time would show the refresh
  // rate instead of the work done.
  wo.vsync = false;
  wo.hidden = true;
  std::string error;
  auto window = Window::open(wo, error);
  if (!window) {
    wo.offscreen = true;  // no display: draw off screen through EGL
    window = Window::open(wo, error);
  }
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  auto world = std::make_unique<World>();
  world->setHeadless(false);
  // The scene line printed at the end has 1280x720 written into its text, so change both together.
  world->screen().width = 1280;
  world->screen().height = 720;
  RendererOptions ro;
  ro.samples = samples;
  auto renderer = Renderer::create(error, ro);
  if (!renderer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The world takes over the renderer here and the local pointer is left empty. Use r from now on,
  // and only until the world is reset.
  Renderer& r = world->installSystem(std::move(renderer));
  buildScene(*world);

  TextRasterizer text;
  Labels labels;
  // Sets the labels in five columns and four rows, every other one bold. For i = 7 the text is
  // "Label 8" at column 2, row 1, which is (524, 60).
  for (int i = 0; i < 20; ++i) {
    TextStyle st;
    st.pixelSize = 20;
    st.bold = i % 2 == 0;
    labels.textures.push_back(Texture::create(text.render("Label " + std::to_string(i + 1), st)));
    labels.positions.push_back({24.0f + (i % 5) * 250.0f, 20.0f + (i / 5) * 40.0f});
  }
  r.addOverlay(&labels);

  // Let the particle systems fill up before measuring.
  for (int i = 0; i < 120; ++i) world->runFrame(1.0f / 60.0f);

  // The totals start after the warm-up, so its 120 frames (two simulated seconds) are not part of
  // the averages.
  double cpuSum = 0, frameSum = 0, cpuMax = 0, prepSum = 0;
  long drawSum = 0, shadowSum = 0, meshSum = 0, particleSum = 0;
  for (int i = 0; i < frames; ++i) {
    // This clock spans the world's update, the drawing and the present, while the renderer's own
    // statistics below are added up separately. The gap between the two averages is time spent
    // outside the renderer's CPU figure.
    const auto t0 = std::chrono::steady_clock::now();
    world->runFrame(1.0f / 60.0f);
    window->present();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const RenderStats& st = r.stats();
    cpuSum += st.cpuMilliseconds;
    prepSum += st.prepareMilliseconds;
    // Keeps the slowest frame, which an average over hundreds of frames would hide.
    cpuMax = std::max(cpuMax, st.cpuMilliseconds);
    frameSum += ms;
    drawSum += st.drawCalls;
    shadowSum += st.shadowDrawCalls;
    meshSum += st.meshesDrawn;
    particleSum += st.particlesDrawn;
  }
  std::size_t meshRenderers = world->findComponents<MeshRenderer>().size();
  std::printf("render_bench: %s, video driver %s\n", r.contextDescription().c_str(),
              window->videoDriver().c_str());
  // The live particle count is taken once, after the last frame, whereas the particles on the
  // draw-call line are an average of those drawn, so the two can differ.
  std::printf(
      "scene: %zu mesh renderers, %zu live particles, %zu labels, 1280x720, %dx multisampling, "
      "%d frames\n",
      meshRenderers, world->system<ParticleRunner>().liveParticles(), labels.textures.size(),
      r.options().samples, frames);
  std::printf("renderer CPU ms/frame: %.3f (max %.3f)\n", cpuSum / frames, cpuMax);
  std::printf("  of which culling, sorting and batching: %.3f\n", prepSum / frames);
  std::printf("whole frame ms (update, draw, present): %.3f\n", frameSum / frames);
  std::printf(
      "draw calls/frame: %.1f (shadow pass %.1f), meshes drawn/frame %.1f, particles %.1f\n",
      static_cast<double>(drawSum) / frames, static_cast<double>(shadowSum) / frames,
      static_cast<double>(meshSum) / frames, static_cast<double>(particleSum) / frames);
  // Written after the timed loop so that saving the file does not count towards the figures.
  if (!png.empty()) {
    if (!r.writeScreenshot(png)) return 1;
    std::printf("picture: %s\n", png.c_str());
  }
  // The renderer belongs to the world, so the overlay has to come off while r is still valid. The
  // world then goes before the window, so the renderer is not left running without the window it
  // drew to.
  r.removeOverlay(&labels);
  world.reset();
  window.reset();
  return 0;
}
