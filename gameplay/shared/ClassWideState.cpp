#include "shared/ClassWideState.h"

#include <vector>

namespace game {
namespace {

// Filled while the program starts (each owner's registration initialises a constant of its own
// file), so it must exist before the first registration: a function-local list.
std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> list;
  return list;
}

}  // namespace

bool ClassWideState::registerReset(void (*reset)()) {
  resets().push_back(reset);
  return true;
}

void ClassWideState::resetToStartValues() {
  for (void (*reset)() : resets()) reset();
}

}  // namespace game
