#include "shared/RunEvents.h"

#include "engine/core/World.h"

namespace game {
namespace {

// Filled while the program starts, before any world exists: a function-local list.
std::vector<void (*)(RunEvents&)>& installers() {
  static std::vector<void (*)(RunEvents&)> list;
  return list;
}

}  // namespace

RunEvents::RunEvents() {
  for (void (*install)(RunEvents&) : installers()) install(*this);
}

RunEvents& RunEvents::of(engine::World& world) {
  return world.system<RunEvents>();
}

bool RunEvents::forEveryWorld(void (*install)(RunEvents&)) {
  installers().push_back(install);
  return true;
}

}  // namespace game
