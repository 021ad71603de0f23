/*
 * Copies the level-complete screen into a flat list of parts, each with its name, active flag and
 * label text, along with the level, the star count and the last run, and later puts it all back.
 * Both directions walk the menu with the same traversal, so a part is matched to its object by
 * position and name, not by pointer. Nothing is captured or restored unless the menu and the
 * recorder can be found through their tags.
 */
#include "content/replay/LevelCompletePicture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "props/StarAnim.h"
#include "replay/RunRecorder.h"
#include "shared/MenuState.h"
#include "shared/Tags.h"

namespace content {
namespace {

game::TouchZone* touchZoneOf(engine::World& world) {
  engine::SceneObject* controller = world.findWithTag(game::Tags::gameController);
  return controller ? controller->getComponent<game::TouchZone>() : nullptr;
}

replay::RunRecorder* recorderOf(engine::World& world) {
  engine::SceneObject* cake = world.findWithTag(game::Tags::cake);
  return cake ? cake->getComponent<replay::RunRecorder>() : nullptr;
}

// Visits a parent before its children, in child order, so the menu root is at index 0; restore
// relies on both.
template <typename Visit>
void depthFirst(engine::Transform& node, Visit&& visit) {
  visit(node.gameObject());
  for (engine::Transform* child : node.children()) depthFirst(*child, visit);
}

}  // namespace

std::optional<LevelCompletePicture> LevelCompletePicture::take(engine::World& world) {
  game::TouchZone* zone = touchZoneOf(world);
  replay::RunRecorder* recorder = recorderOf(world);
  // Besides the objects themselves, the screen must be the current menu state and a run must have
  // been recorded.
  if (!zone || !zone->levelCompleteMenu || zone->menuState != game::MenuState::LevelComplete ||
      !recorder || !recorder->lastRun())
    return std::nullopt;
  LevelCompletePicture picture;
  depthFirst(*zone->levelCompleteMenu, [&picture](engine::SceneObject& object) {
    // The object's own flag is kept, not whether it is visible, so a part under a hidden parent
    // gets its own state back.
    Part part{object.name(), object.activeSelf(), std::nullopt};
    if (auto* label = object.getComponent<engine::Label>()) part.text = label->text;
    picture.parts_.push_back(std::move(part));
  });
  picture.level_ = game::CakeFactory::iCurrentLevel;
  picture.stars_ = game::StarAnim::iStars;
  picture.run_ = *recorder->lastRun();
  return picture;
}

bool LevelCompletePicture::restore(engine::World& world) const {
  game::TouchZone* zone = touchZoneOf(world);
  replay::RunRecorder* recorder = recorderOf(world);
  if (!zone || !zone->levelCompleteMenu || !recorder) return false;
  // The screen is built by the same code each time; anything else is not put up at all.
  std::vector<engine::SceneObject*> objects;
  depthFirst(*zone->levelCompleteMenu,
             [&objects](engine::SceneObject& object) { objects.push_back(&object); });
  // Count and names are compared before the first write, so a mismatch returns false with the game
  // unchanged.
  if (objects.size() != parts_.size()) return false;
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]->name() != parts_[i].name) return false;

  game::StarAnim::iStars = stars_;
  zone->ReturnToLevelComplete(level_);
  // Runs after ReturnToLevelComplete, so the stored texts and flags replace whatever that call set
  // on these parts. Objects that had no label when the picture was taken get no text.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (parts_[i].text)
      if (auto* label = objects[i]->getComponent<engine::Label>()) label->setText(*parts_[i].text);
    // The root was just shown by the return itself; its parts take their states as they were.
    if (i > 0) objects[i]->setActive(parts_[i].active);
  }
  recorder->restoreLastRun(run_);
  return true;
}

}  // namespace content
