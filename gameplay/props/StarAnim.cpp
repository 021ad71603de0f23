/*
 * Resets the whole row before showing part of it, so stars from an earlier, higher rating do not
 * stay visible.
 */
#include "props/StarAnim.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScaleTween.h"
#include "shared/ClassWideState.h"

namespace game {
namespace {

// Registered during static initialisation, so a class-wide reset also puts the rating back to 0.
[[maybe_unused]] const bool kResetRegistered =
    ClassWideState::registerReset([] { StarAnim::iStars = 0; });

}  // namespace

void StarAnim::remapReferences(const engine::CloneMap& map) {
  map.remap(stars);
}

void StarAnim::onEnable() {
  for (engine::SceneObject* star : stars) {
    if (!star) continue;
    star->setActive(false);
    star->transform().setLocalScale(glm::vec3(0.0f));
    if (auto* tween = star->getComponent<engine::ScaleTween>()) tween->resetToBeginning();
  }
  // The bound of 3 keeps a larger rating inside the array.
  for (int i = 0; i < iStars && i < 3; ++i) {
    engine::SceneObject* star = stars[static_cast<std::size_t>(i)];
    if (!star) continue;
    star->setActive(true);
    if (auto* tween = star->getComponent<engine::ScaleTween>()) tween->play();
  }
}

}  // namespace game
