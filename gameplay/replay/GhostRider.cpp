#include "replay/GhostRider.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/Catalogue.h"
#include "menus/TouchZone.h"
#include "replay/BestTimes.h"
#include "replay/GhostFile.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/Tags.h"

namespace replay {
namespace {

// The ghost's look: the bike's own colours washed out towards a cold white, see-through, with a
// faint glow of its own so that it reads against dark and bright scenery alike.
constexpr glm::vec3 kGhostTint{0.78f, 0.90f, 1.0f};
constexpr float kWash = 0.55f;
constexpr float kAlpha = 0.38f;

std::shared_ptr<engine::Material> ghostMaterial(
    const std::shared_ptr<engine::Material>& source,
    std::map<const engine::Material*, std::shared_ptr<engine::Material>>& made) {
  auto& m = made[source.get()];
  if (m) return m;
  m = std::make_shared<engine::Material>();
  m->name = "Ghost";
  const glm::vec3 base = source ? glm::vec3(source->color) : glm::vec3(1.0f);
  m->color = glm::vec4(glm::mix(base, kGhostTint, kWash), kAlpha);
  if (source) {
    m->texture = source->texture;
    m->uvScale = source->uvScale;
    m->doubleSided = source->doubleSided;
  }
  m->emissive = kGhostTint * 0.18f;
  m->transparent = true;
  return m;
}

// A copy of the template's hierarchy that keeps only what is drawn: names, local placement and
// meshes, with the ghost's materials and no shadows.
void copyMeshes(engine::World& world, const engine::SceneObject& source, engine::SceneObject& to,
                std::map<const engine::Material*, std::shared_ptr<engine::Material>>& made) {
  for (const engine::Transform* child : source.transform().children()) {
    const engine::SceneObject& from = child->gameObject();
    engine::SceneObject& copy = world.createObject(from.name(), &to);
    copy.setLayer(from.layer());
    copy.transform().setLocalPosition(child->localPosition());
    copy.transform().setLocalRotation(child->localRotation());
    copy.transform().setLocalScale(child->localScale());
    for (const engine::MeshRenderer* r : from.getComponents<engine::MeshRenderer>()) {
      if (!r->mesh) continue;
      auto& mr = copy.addComponent<engine::MeshRenderer>(r->mesh, ghostMaterial(r->material, made));
      mr.castShadows = false;
      mr.receiveShadows = false;
    }
    copyMeshes(world, from, copy, made);
    if (!from.activeSelf()) copy.setActive(false);
  }
}

}  // namespace

bool GhostRider::enabledIn(engine::World& world) {
  return world.system<engine::KeyValueStore>().getInt(kSettingKey, 1) != 0;
}

void GhostRider::setEnabledIn(engine::World& world, bool on) {
  world.system<engine::KeyValueStore>().setInt(kSettingKey, on ? 1 : 0);
}

void GhostRider::start() {
  if (engine::SceneObject* cake = world().findWithTag(game::Tags::cake)) {
    levelData_ = cake->getComponent<game::LevelData>();
    cakeFactory_ = cake->getComponent<game::CakeFactory>();
    recorder_ = cake->getComponent<RunRecorder>();
  }
  if (engine::SceneObject* controller = world().findWithTag(game::Tags::gameController)) {
    touchZone_ = controller->getComponent<game::TouchZone>();
  }
  if (levelData_) seenLevelStarts_ = levelData_->iLevelStarts;
}

bool GhostRider::shown() const {
  const engine::SceneObject* root = root_.get();
  return root && root->activeSelf();
}

void GhostRider::hide() {
  if (engine::SceneObject* root = root_.get(); root && root->activeSelf()) root->setActive(false);
}

bool GhostRider::buildCopy() {
  if (root_) return true;
  if (!levelData_ || !levelData_->Player) return false;
  engine::SceneObject& root = world().createObject("GhostBike");
  std::map<const engine::Material*, std::shared_ptr<engine::Material>> made;
  copyMeshes(world(), *levelData_->Player, root, made);
  root.setActive(false);
  root_ = &root;
  return true;
}

void GhostRider::levelStarted() {
  seenLevelStarts_ = levelData_->iLevelStarts;
  started_ = false;
  track_.reset();
  parts_.clear();
  hide();
  // A replay being watched shows its own run only.
  if (recorder_ && !recorder_->bRecording) {
    showRaced(false);
    return;
  }
  const int level = game::CakeFactory::iCurrentLevel;
  if (chosen_ && chosen_->level != level) {
    chosen_.reset();  // another level: the player's own ghost again
    chosenRider_.clear();
  }
  showRaced(chosen_.has_value());
  if (chosen_) {
    track_ = chosen_;
  } else {
    if (level < 0 || level >= RunRecord::kLevelCount || !enabledIn(world())) return;
    std::string error;
    track_ = GhostFile::forBest(RunArchive::inDataFolder(), level, error);
    if (!error.empty()) engine::logWarning("the ghost of the best run is not shown: " + error);
  }
  if (!track_) return;
  if (!buildCopy()) {
    track_.reset();
    return;
  }
  // The jacket only the third rider wears, as on the live bike.
  if (engine::SceneObject* jacket = root_->find("Body/GrimRider/Hips/Spine/CharJacket")) {
    jacket->setActive(track_->rider == 2);
  }
  for (const std::string& path : track_->parts) {
    engine::SceneObject* part = root_->find(path);
    parts_.push_back(part ? &part->transform() : nullptr);
  }
}

void GhostRider::raceNext(GhostTrack track, std::string rider) {
  chosen_ = std::move(track);
  chosenRider_ = std::move(rider);
  chosenStarted_ = false;
}

// Back in the menus after riding the race, it is over; the next level start shows the player's
// own ghost. (The level is set up while the level selection is still shown, behind the doors.)
void GhostRider::dropRaceInMenus() {
  if (!chosen_ || !touchZone_) return;
  const game::MenuState s = touchZone_->menuState;
  if (s == game::MenuState::InGame) {
    chosenStarted_ = true;
  } else if (chosenStarted_ &&
             (s == game::MenuState::MainMenu || s == game::MenuState::PlayerSelection ||
              s == game::MenuState::LevelSelection)) {
    chosen_.reset();
    chosenRider_.clear();
    chosenStarted_ = false;
    showRaced(false);
  }
}

void GhostRider::showRaced(bool racing) {
  if (raceLabel && racing && chosen_)
    raceLabel->setText(game::Catalogue::format(
        "GHOST: {1} {2}", {chosenRider_, BestTimes::clockText(chosen_->finishTime)}));
  if (raceBox && raceBox->activeSelf() != racing) raceBox->setActive(racing);
}

void GhostRider::lateUpdate() {
  if (!levelData_ || !cakeFactory_) return;
  dropRaceInMenus();
  if (levelData_->iLevelStarts != seenLevelStarts_) levelStarted();
  if (!track_ || !root_) return;
  const float clock = cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
  if (clock > 0.0f) started_ = true;  // the first throttle starts the clock
  // After a crash the clock waits for the respawn, and the ghost with it; a finished run, or
  // leaving the level for the menus, ends it.
  bool over = game::CakeFactory::bLevelComplete;
  if (touchZone_) {
    const game::MenuState s = touchZone_->menuState;
    over = over || (s != game::MenuState::InGame && s != game::MenuState::Pause &&
                    s != game::MenuState::LevelFail);
  }
  const bool wanted = chosen_ || enabledIn(world());
  if (!started_ || over || !wanted || !track_->poseAt(clock, poses_)) {
    hide();
    return;
  }
  if (!root_->activeSelf()) root_->setActive(true);
  for (size_t i = 0; i < parts_.size() && i < poses_.size(); ++i) {
    if (parts_[i]) parts_[i]->setPositionAndRotation(poses_[i].position, poses_[i].rotation);
  }
}

}  // namespace replay
