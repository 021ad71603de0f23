#pragma once
// The pages of the settings screen: a row of tabs, each showing its own group of controls and
// hiding the others. The screen opens on the page it was left on (the first at start). State:
// the page shown and what the scene wired.
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class SettingsPager : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SettingsPager)

  // One entry per page: its tab and the controls on it.
  struct Page {
    engine::SceneObject* tab = nullptr;
    std::vector<engine::SceneObject*> controls;
  };
  std::vector<Page> pages;
  // Runs after each Show: the controls read the saved choices again (F11 may have changed one).
  std::function<void()> onShow;
  glm::vec4 tabColor{0.34f, 0.38f, 0.45f, 1.0f};
  glm::vec4 shownTabColor{0.98f, 0.55f, 0.13f, 1.0f};

  // An index outside the pages is ignored.
  void Show(int page);
  int shown() const { return shown_; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override { Show(shown_); }

 private:
  int shown_ = 0;
};

}  // namespace game
