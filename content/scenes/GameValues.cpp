/*
 * Puts a set of named readers into the world's DebugValues. Some readers find an object by tag or
 * path and read a component or transform on it; they give no value while a piece they need is
 * absent, so a caller can tell "not there" from zero or false. The others read static members of
 * CakeFactory and MotorcycleController and have a value at any time. Nothing is read during
 * registration itself.
 */
#include "content/scenes/GameValues.h"

#include <array>
#include <optional>
#include <string>

#include "bike/MotorcycleController.h"
#include "engine/app/DebugValues.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "shared/MenuState.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "progress/PlayerPrefsData.h"

namespace content {
namespace {

// Gives null both when no object carries the tag and when the object lacks a T, so one test in the
// caller covers both cases.
template <class T>
T* onTagged(const engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

std::optional<std::string> labelText(const engine::Label* l) {
  if (!l) return std::nullopt;
  return l->text;
}

}  // namespace

// The state's number is the index into the list, so the order must follow the enum behind
// TouchZone's menuState: 9 gives "InGame", while -1 or 12 gives "?". Keep the array's size equal
// to the count of names, since spare entries would be null pointers that pass the range test.
const char* menuStateName(int state) {
  static constexpr std::array<const char*, 12> kNames = {
      "PreMenu",        "MainMenu", "Instructions", "PlayerSelection",
      "LevelSelection", "Pause",    "LevelFail",    "LevelComplete",
      "GameComplete",   "InGame",   "Settings",     "ExitMenu"};
  return state >= 0 && state < static_cast<int>(kNames.size())
             ? kNames[static_cast<std::size_t>(state)]
             : "?";
}

void registerGameValues(engine::World& world) {
  using game::CakeFactory;
  using game::MotorcycleController;
  engine::DebugValues& v = world.system<engine::DebugValues>();
  // The readers run after this function has returned, so they capture by value: this pointer, or a
  // copy of a lookup lambda that holds it. The world must outlive them.
  const engine::World* w = &world;
  auto touchZone = [w] { return onTagged<game::TouchZone>(*w, game::Tags::gameController); };
  // This lookup and the next use the same tag, because the GameState object carries both
  // CakeFactory and PlayerPrefsData.
  auto cake = [w] { return onTagged<CakeFactory>(*w, game::Tags::cake); };
  auto prefs = [w] { return onTagged<game::PlayerPrefsData>(*w, game::Tags::cake); };

  v.addText("menuState", [touchZone]() -> std::optional<std::string> {
    const game::TouchZone* tz = touchZone();
    if (!tz) return std::nullopt;
    return menuStateName(static_cast<int>(tz->menuState));
  });
  v.addFlag("doorOpened", [touchZone]() -> std::optional<bool> {
    const game::TouchZone* tz = touchZone();
    if (!tz) return std::nullopt;
    return tz->doorOpened;
  });
  // The doors are on screen (a wipe, also the delayed switch's, which leaves doorOpened alone):
  // controls under them cannot be pressed.
  v.addFlag("doorsMoving", [touchZone]() -> std::optional<bool> {
    const game::TouchZone* tz = touchZone();
    // The left door's own active flag stands for the pair. There is no value until the door is
    // wired.
    if (!tz || !tz->doorWipe.transDoorL) return std::nullopt;
    return tz->doorWipe.transDoorL->activeSelf();
  });
  v.addInt("level", []() -> std::optional<int64_t> { return CakeFactory::iCurrentLevel; });
  v.addInt("selectedRider", []() -> std::optional<int64_t> { return CakeFactory::iSelectedRider; });
  v.addInt("runMoney", [cake]() -> std::optional<int64_t> {
    const CakeFactory* c = cake();
    if (!c) return std::nullopt;
    return c->GetCurrentMoney();
  });
  v.addInt("stars", [cake]() -> std::optional<int64_t> {
    const CakeFactory* c = cake();
    if (!c) return std::nullopt;
    return c->GetStarCount();
  });
  v.addText("timerText", [cake]() -> std::optional<std::string> {
    const CakeFactory* c = cake();
    if (!c || !c->timerMin || !c->timerSec || !c->timerMilliSec) return std::nullopt;
    // The text comes from the labels as displayed, so "01", "23" and "45" read as "01:23.45". The
    // null tests above are what make dereferencing the three optionals valid.
    return *labelText(c->timerMin) + ":" + *labelText(c->timerSec) + "." +
           *labelText(c->timerMilliSec);
  });
  v.addInt("totalMoney", [prefs]() -> std::optional<int64_t> {
    const game::PlayerPrefsData* p = prefs();
    if (!p) return std::nullopt;
    return p->GetTotalMoney();
  });
  v.addInt("unlockedLevel", [prefs]() -> std::optional<int64_t> {
    const game::PlayerPrefsData* p = prefs();
    if (!p) return std::nullopt;
    return p->GetUnlockedLevelCount();
  });
  v.addNumber("bikeX", [w]() -> std::optional<double> {
    // The path names a bike instance in the scene. With none there, the reader gives no value
    // instead of 0, which would be a real position.
    engine::SceneObject* body = w->find("TheBike(Clone)/Body");
    if (!body) return std::nullopt;
    return body->transform().position().x;
  });
  v.addFlag("crash", []() -> std::optional<bool> { return MotorcycleController::crash; });
  v.addFlag("crashed", []() -> std::optional<bool> { return MotorcycleController::crashed; });
  v.addFlag("isControllable",
            []() -> std::optional<bool> { return MotorcycleController::isControllable; });
  v.addFlag("isReady", []() -> std::optional<bool> { return MotorcycleController::isReady; });
  v.addFlag("levelComplete", []() -> std::optional<bool> { return CakeFactory::bLevelComplete; });
  v.addFlag("levelFail", []() -> std::optional<bool> { return CakeFactory::bLevelFail; });
}

}  // namespace content
