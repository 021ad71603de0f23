#include "engine/ui/UiRoot.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

glm::vec2 UiRoot::virtualSize(const ScreenSize& screen) {
  const float w = screen.width > 0 ? static_cast<float>(screen.width) : 1.0f;
  const float h = screen.height > 0 ? static_cast<float>(screen.height) : 1.0f;
  return {kVirtualHeight * w / h, kVirtualHeight};
}

void UiRoot::onEnable() {
  // Bring up the tween system together with the UI, outside any system's step, so that it is
  // never first created while the frame loop walks its systems.
  world().system<TweenSystem>();
  world().system<UiSystem>().addRoot(*this);
}

void UiRoot::onDisable() {
  if (auto* ui = world().findSystem<UiSystem>()) ui->removeRoot(*this);
}

}  // namespace engine
