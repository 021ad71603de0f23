// Cost of the frame loop itself and of copying templates, without physics or drawing.
#include <benchmark/benchmark.h>

#include "engine/core/CloneMap.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Does a little work in the update, fixed and late phases of a frame; the late phase also reads
// another object's position.
class Spinner : public Behaviour {
 public:
  ENGINE_CLONEABLE(Spinner)
  float speed = 30;
  Transform* target = nullptr;
  // target points at another object, so a copy has to have it redirected through the map, or it
  // would go on reading the template's transform.
  void remapReferences(const CloneMap& map) override { map.remap(target); }

 protected:
  void update() override {
    transform().rotate(glm::vec3(0, 0, speed * world().time().deltaTime()));
  }
  void fixedUpdate() override { phase += 0.02f; }
  void lateUpdate() override {
    if (target) sum += target->position().x;
  }

 private:
  float phase = 0;
  float sum = 0;
};

// 2,000 objects in a shallow hierarchy, 500 of them with a behaviour.
void buildScene(World& world) {
  world.beginBuild();
  for (int g = 0; g < 100; ++g) {
    SceneObject& group = world.createObject("Group" + std::to_string(g));
    for (int i = 0; i < 19; ++i) {
      SceneObject& o = world.createObject("Part" + std::to_string(i), &group);
      o.transform().setLocalPosition({float(i), 0, 0});
      // Five parts of each group match (i = 0, 4, 8, 12, 16), so 100 groups give 500 spinners with
      // a target.
      if (i % 4 == 0) o.addComponent<Spinner>().target = &group.transform();
    }
    if (g % 5 == 0) group.addComponent<Spinner>();
  }
  world.endBuild();
}

void BM_FrameLoop2000Objects500Behaviours(benchmark::State& state) {
  World world;
  buildScene(world);
  world.runFrame(1.0f / 60.0f);
  for (auto _ : state) world.runFrame(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_FrameLoop2000Objects500Behaviours)->Unit(benchmark::kMicrosecond);

void BM_Copy50ObjectTemplate(benchmark::State& state) {
  World world;
  SceneObject& root = world.createTemplate("Group");
  SceneObject* parent = &root;
  for (int i = 1; i < 50; ++i) {
    // Parts 1 to 6 form a chain, each under the one before; part 7 goes back under the root and
    // starts the next chain.
    SceneObject& o = world.createTemplate("Part" + std::to_string(i), i % 7 == 0 ? &root : parent);
    if (i % 3 == 0) o.addComponent<Spinner>().target = &root.transform();
    parent = &o;
  }
  for (auto _ : state) {
    SceneObject& copy = world.instantiate(root);
    benchmark::DoNotOptimize(&copy);
    // Removing the copy is not timed, and flushing it here keeps copies from piling up between
    // iterations.
    state.PauseTiming();
    world.destroy(copy);
    world.flushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Copy50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
