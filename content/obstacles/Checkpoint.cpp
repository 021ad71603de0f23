// The checkpoint gate of levels 11 to 20: a post beside the track with a red and a green lamp,
// a striped barrier plank hinged at the post, a chequered line across the track, the switch
// sound, and the trigger (tag "Checkpoint") the rider passes through.
#include "content/obstacles/ObstacleKit.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/CheckpointSwitch.h"
#include "shared/Tags.h"

namespace content {

engine::SceneObject& buildCheckpointTemplate(engine::World& w) {
  using namespace obstacles;
  const Palette& p = palette();
  SceneObject& root = node(w, nullptr, "Checkpoint");
  root.setTag(game::Tags::checkpoint);
  root.setLayer(engine::Layers::kIgnoreRaycast);
  // Tall and deep enough that the rider's body passes through it however he sits on the bike.
  addTriggerBox(root, {1.0f, 4.0f, 3.0f}, {0, 2.0f, 0});
  auto& sound = root.addComponent<engine::AudioSource>(sounds::soundLibrary().find("checkpoint"));
  sound.setPlayOnAwake(false);

  // The post stands behind the riding line (+z), so the barrier passes behind the bike.
  const float postZ = 1.6f, postH = 2.4f;
  Model post;
  post.box(p.white, {0, postH / 2, postZ}, {0.22f, postH, 0.22f});
  for (float y = 0.3f; y < postH; y += 0.6f) post.box(p.red, {0, y, postZ}, {0.23f, 0.3f, 0.23f});
  post.box(p.concreteDark, {0, 0.1f, postZ}, {0.6f, 0.2f, 0.6f});
  post.box(p.steelDark, {0, postH + 0.35f, postZ}, {0.34f, 0.7f, 0.34f});  // lamp housing
  post.box(p.white, {3.9f, 0.55f, postZ}, {0.14f, 1.1f, 0.14f});           // rest for the plank
  post.box(p.steelDark, {3.9f, 1.12f, postZ}, {0.3f, 0.06f, 0.2f});
  // Chequered line across the track.
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 2; ++j)
      post.box((i + j) % 2 ? p.white : p.rubber, {-0.15f + 0.3f * j, 0.006f, -1.05f + 0.3f * i},
               {0.3f, 0.012f, 0.3f});
  post.build(w, root, "Post");

  SceneObject& red = node(w, &root, "RedLight", {0, postH + 0.5f, postZ - 0.18f});
  Model redLamp;
  redLamp.add(p.lampRed, engine::PrimitiveMeshes::sphere(10, false), {0, 0, 0},
              {0.26f, 0.26f, 0.26f});
  redLamp.build(w, red, "Lamp");
  SceneObject& green = node(w, &root, "GreenLight", {0, postH + 0.2f, postZ - 0.18f});
  Model greenLamp;
  greenLamp.add(p.lampGreen, engine::PrimitiveMeshes::sphere(10, false), {0, 0, 0},
                {0.26f, 0.26f, 0.26f});
  greenLamp.build(w, green, "Lamp");
  green.setActive(false);

  // The plank is long along its local +y from the hinge: at z = -90 it lies along +x over the
  // track (closed), at 0 it stands upright (open).
  SceneObject& plank = node(w, &root, "Plank", {0, 1.2f, postZ - 0.2f}, {0, 0, -90});
  Model bar;
  for (int i = 0; i < 8; ++i)
    bar.box(i % 2 ? p.white : p.red, {0, 0.1f + 0.475f * (i + 0.5f), 0}, {0.14f, 0.475f, 0.08f});
  bar.box(p.steelDark, {0, 0, 0}, {0.3f, 0.3f, 0.14f});
  bar.build(w, plank, "Model");

  auto& sw = root.addComponent<game::CheckpointSwitch>();
  sw.redLight = &red;
  sw.greenLight = &green;
  sw.plank = &plank.transform();
  return root;
}

}  // namespace content
