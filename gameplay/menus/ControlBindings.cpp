#include "menus/ControlBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "menus/Catalogue.h"
#include "progress/SaveKeys.h"
#include "shared/Tags.h"

namespace game {
namespace {

using engine::Key;

constexpr std::array<std::string_view, ControlBindings::kActions> kNames = {
    "Throttle", "Brake", "LeanBack", "LeanForward", "Pause", "Restart"};
constexpr std::array<std::string_view, ControlBindings::kActions> kTitles = {
    "THROTTLE", "BRAKE", "LEAN BACK", "LEAN FORWARD", "PAUSE", "RESTART"};

// Keys a player cannot take for riding: F11 belongs to the window, Escape cancels a binding.
bool bindable(Key key) {
  return key != Key::Unknown && key != Key::Count && key != Key::F11 && key != Key::Escape;
}

bool isKey(int32_t value) {
  return value > 0 && value < static_cast<int32_t>(Key::Count);
}

}  // namespace

const ControlBindings::Table& ControlBindings::defaults() {
  static const Table table = {{{Key::Up, Key::W},
                               {Key::Down, Key::S},
                               {Key::Left, Key::A},
                               {Key::Right, Key::D},
                               {Key::Escape, Key::P},
                               {Key::R, Key::Unknown}}};
  return table;
}

std::string_view ControlBindings::actionName(RideAction action) {
  return kNames[static_cast<size_t>(action)];
}

std::string_view ControlBindings::actionTitle(RideAction action) {
  return kTitles[static_cast<size_t>(action)];
}

std::string ControlBindings::saveKey(RideAction action, int slot) {
  return std::string(SaveKeys::iKey) + std::string(actionName(action)) + std::to_string(slot);
}

std::string ControlBindings::keyText(Key key) {
  switch (key) {
    case Key::Unknown:
      return "—";
    case Key::Left:
      return "←";
    case Key::Right:
      return "→";
    case Key::Up:
      return "↑";
    case Key::Down:
      return "↓";
    case Key::Escape:
      return "ESC";
    default:
      break;
  }
  std::string name(engine::keyName(key));
  if (name.rfind("Digit", 0) == 0) return name.substr(5);
  if (name.rfind("Keypad", 0) == 0) return "NUM " + name.substr(6);
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    // "LeftShift" reads "LEFT SHIFT", "PageUp" "PAGE UP".
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) text += ' ';
    text += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return text;
}

ControlBindings* ControlBindings::of(engine::World& world) {
  engine::SceneObject* controller = world.findWithTag(Tags::gameController);
  return controller ? controller->getComponent<ControlBindings>() : nullptr;
}

std::string ControlBindings::boundText(RideAction action) const {
  const Keys& k = keys(action);
  std::string text;
  for (Key key : k) {
    if (key == Key::Unknown) continue;
    if (!text.empty()) text += " / ";
    text += keyText(key);
  }
  return text.empty() ? keyText(Key::Unknown) : text;
}

bool ControlBindings::released(const engine::Input& input, RideAction action) const {
  return std::any_of(keys(action).begin(), keys(action).end(),
                     [&input](Key k) { return k != Key::Unknown && input.keyUp(k); });
}

std::string ControlBindings::bind(RideAction action, int slot, Key key) {
  if (slot < 0 || slot >= kSlots || !bindable(key)) return {};
  Key& target = table_[static_cast<size_t>(action)][static_cast<size_t>(slot)];
  const Key old = target;
  std::string notice;
  for (int a = 0; a < kActions; ++a) {
    for (int s = 0; s < kSlots; ++s) {
      Key& other = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      if (&other == &target || other != key) continue;
      // The key leaves the other action, which takes this slot's old key in its place.
      other = old;
      const auto from = static_cast<RideAction>(a);
      notice = old == Key::Unknown ? keyText(key) + " moved from " + std::string(actionTitle(from))
                                   : keyText(key) + " was on " + std::string(actionTitle(from)) +
                                         ": swapped, it has " + keyText(old) + " now";
    }
  }
  target = key;
  save();
  apply();
  return notice;
}

void ControlBindings::listen(RideAction action, int slot) {
  if (slot < 0 || slot >= kSlots) return;
  listening_ = std::make_pair(action, slot);
  notice_ = Catalogue::tr("Press a key for ") + Catalogue::tr(actionTitle(action)) +
            Catalogue::tr(" (ESC cancels)");
  changed();
}

void ControlBindings::cancel() {
  if (!listening_) return;
  listening_.reset();
  notice_.clear();
  changed();
}

void ControlBindings::resetToDefaults() {
  listening_.reset();
  table_ = defaults();
  notice_ = Catalogue::tr("Every key is back as it was at first");
  save();
  apply();
  changed();
}

void ControlBindings::awake() {
  load();
  apply();
}

void ControlBindings::update() {
  const engine::Input& input = world().input();
  if (swallow_ != Key::Unknown && !input.key(swallow_) && !input.keyUp(swallow_))
    swallow_ = Key::Unknown;
  if (!listening_) return;
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    const auto key = static_cast<Key>(i);
    if (!input.keyDown(key)) continue;
    swallow_ = key;
    const auto [action, slot] = *listening_;
    listening_.reset();
    if (key == Key::Escape) {
      notice_.clear();
    } else if (bindable(key)) {
      notice_ = bind(action, slot, key);
    } else {
      notice_ = keyText(key) + " cannot be bound";
    }
    changed();
    return;
  }
}

void ControlBindings::load() {
  const auto& store = world().system<engine::KeyValueStore>();
  table_ = defaults();
  for (int a = 0; a < kActions; ++a) {
    for (int s = 0; s < kSlots; ++s) {
      const std::string key = saveKey(static_cast<RideAction>(a), s);
      if (!store.hasKey(key)) continue;
      const int32_t value = store.getInt(key, 0);
      Key& slot = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      if (value == -1)
        slot = Key::Unknown;
      else if (isKey(value) &&
               (bindable(static_cast<Key>(value)) || value == static_cast<int32_t>(slot)))
        slot = static_cast<Key>(value);
    }
  }
  // A save edited by hand may give one key to two actions: the later one loses it.
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      Key& k = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      for (int b = 0; b < a * kSlots + s && k != Key::Unknown; ++b)
        if (table_[static_cast<size_t>(b / kSlots)][static_cast<size_t>(b % kSlots)] == k)
          k = Key::Unknown;
    }
}

void ControlBindings::save() {
  auto& store = world().system<engine::KeyValueStore>();
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      const Key k = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      store.setInt(saveKey(static_cast<RideAction>(a), s),
                   k == Key::Unknown ? -1 : static_cast<int32_t>(k));
    }
  store.flush();
}

void ControlBindings::apply() {
  engine::Input& input = world().input();
  input.setAxisKeys("Vertical", keys(RideAction::Throttle), keys(RideAction::Brake));
  input.setAxisKeys("Horizontal", keys(RideAction::LeanForward), keys(RideAction::LeanBack));
}

void ControlBindings::changed() {
  if (onChange) onChange();
}

}  // namespace game
