/*
 * Holds the player's keys and pad inputs for each riding action, loads them at awake and hands
 * them to the engine's input. listen starts a wait, update watches for the next key or pad input
 * while it lasts, and bind or bindPad puts the input in place. Each change of a table is followed
 * by save and apply, because the store and the input setup each hold their own copy. onChange,
 * when set, tells the screen that the wait or the notice has changed.
 */
#include "menus/ControlBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "menus/Catalogue.h"
#include "progress/SaveKeys.h"
#include "shared/PadActions.h"
#include "shared/Tags.h"

namespace game {
namespace {

using engine::Key;
using engine::PadInput;

// In the order of RideAction, like the titles and the default tables. These names are part of the
// save keys, so renaming one would lose the bindings saved under it; the titles are only shown.
constexpr std::array<std::string_view, ControlBindings::kActions> kNames = {
    "Throttle", "Brake", "LeanBack", "LeanForward", "Pause", "Restart"};
constexpr std::array<std::string_view, ControlBindings::kActions> kTitles = {
    "THROTTLE", "BRAKE", "LEAN BACK", "LEAN FORWARD", "PAUSE", "RESTART"};

// Keys a player cannot take for riding: F11 belongs to the window, Escape cancels a binding.
bool bindable(Key key) {
  return key != Key::Unknown && key != Key::Count && key != Key::F11 && key != Key::Escape;
}

// Checks a saved number before it is cast to Key; 0, negative values and Count itself are refused.
bool isKey(int32_t value) {
  return value > 0 && value < static_cast<int32_t>(Key::Count);
}

bool isPad(int32_t value) {
  return value > 0 && value < static_cast<int32_t>(PadInput::Count);
}

// What the buttons are called on the pad itself, in SDL's order (the game's numbering).
constexpr std::array<std::string_view, 16> kPadButtons = {
    "A",  "B",  "X",  "Y",       "BACK",    "GUIDE",   "START",   "L3",
    "R3", "LB", "RB", "D-PAD ↑", "D-PAD ↓", "D-PAD ←", "D-PAD →", "SHARE"};

}  // namespace

// One row per action in RideAction order, one column per slot. Escape is the default for pausing
// although bindable refuses it, which load has to allow for.
const ControlBindings::Table& ControlBindings::defaults() {
  static const Table table = {{{Key::Up, Key::W},
                               {Key::Down, Key::S},
                               {Key::Left, Key::A},
                               {Key::Right, Key::D},
                               {Key::Escape, Key::P},
                               {Key::R, Key::Unknown}}};
  return table;
}

const ControlBindings::PadTable& ControlBindings::padDefaults() {
  // By the names above these buttons are X, B, START and Y; leaning uses the stick.
  static const PadTable table = {engine::padButton(2), engine::padButton(1), PadInput::StickLeft,
                                 PadInput::StickRight, engine::padButton(6), engine::padButton(3)};
  return table;
}

std::string_view ControlBindings::actionName(RideAction action) {
  return kNames[static_cast<size_t>(action)];
}

std::string_view ControlBindings::actionTitle(RideAction action) {
  return kTitles[static_cast<size_t>(action)];
}

// Joins the prefix, the action's name and the slot number, so the first throttle key ends in
// "Throttle0".
std::string ControlBindings::saveKey(RideAction action, int slot) {
  return std::string(SaveKeys::iKey) + std::string(actionName(action)) + std::to_string(slot);
}

std::string ControlBindings::padSaveKey(RideAction action) {
  return std::string(SaveKeys::iPad) + std::string(actionName(action));
}

std::string ControlBindings::padText(PadInput pad) {
  const int button = engine::padButtonNumber(pad);
  if (button >= 0) {
    // Needs a button number below 16, the length of the name table.
    const std::string_view name = kPadButtons[static_cast<size_t>(button)];
    // The d-pad's name is the player's language, its arrow is not.
    if (name.rfind("D-PAD ", 0) == 0) return Catalogue::format("D-PAD {1}", {name.substr(6)});
    return std::string(name);
  }
  switch (pad) {
    case PadInput::StickLeft:
      return Catalogue::format("STICK {1}", {"←"});
    case PadInput::StickRight:
      return Catalogue::format("STICK {1}", {"→"});
    case PadInput::StickUp:
      return Catalogue::format("STICK {1}", {"↑"});
    case PadInput::StickDown:
      return Catalogue::format("STICK {1}", {"↓"});
    case PadInput::LeftTrigger:
      return "LT";
    case PadInput::RightTrigger:
      return "RT";
    default:
      return keyText(Key::Unknown);
  }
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
      return Catalogue::tr("ESC");
    default:
      break;
  }
  // Turns the engine's key name into a label: "Digit5" becomes "5" and "Keypad7" becomes "NUM 7",
  // while other names are split at their capitals and put in upper case.
  std::string name(engine::keyName(key));
  if (name.rfind("Digit", 0) == 0) return name.substr(5);
  if (name.rfind("Keypad", 0) == 0) return "NUM " + name.substr(6);
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    // "LeftShift" reads "LEFT SHIFT", "PageUp" "PAGE UP".
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) text += ' ';
    text += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  // As the player's keyboard calls it ("LEER", "ENTF").
  return Catalogue::tr(text);
}

// Gives null when there is no game controller object or it has no bindings, so callers have to
// check.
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
  // An action with no keys shows the dash rather than an empty text.
  return text.empty() ? keyText(Key::Unknown) : text;
}

bool ControlBindings::released(const engine::Input& input, RideAction action) const {
  // True when the action's pad input or either kind of bound key is let go; empty slots are left
  // out of the check.
  return input.padUp(pad(action)) ||
         std::any_of(keys(action).begin(), keys(action).end(),
                     [&input](Key k) { return k != Key::Unknown && input.keyUp(k); });
}

std::string ControlBindings::bind(RideAction action, int slot, Key key) {
  // A bad slot or a key that cannot be taken changes nothing and returns an empty notice.
  if (slot < 0 || slot >= kSlots || !bindable(key)) return {};
  Key& target = table_[static_cast<size_t>(action)][static_cast<size_t>(slot)];
  // Kept before the loop because the slot that loses the key receives this one. With the defaults,
  // putting S in the first throttle slot gives the second brake slot ↑, so no key ends up bound
  // twice.
  const Key old = target;
  std::string notice;
  for (int a = 0; a < kActions; ++a) {
    for (int s = 0; s < kSlots; ++s) {
      Key& other = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      // Skips the slot being set, so binding the key it already holds moves nothing and leaves the
      // notice empty.
      if (&other == &target || other != key) continue;
      // The key leaves the other action, which takes this slot's old key in its place.
      other = old;
      const std::string from = Catalogue::tr(actionTitle(static_cast<RideAction>(a)));
      notice = old == Key::Unknown ? Catalogue::format("{1} moved from {2}", {keyText(key), from})
                                   : Catalogue::format("{1} was on {2}: swapped, it has {3} now",
                                                       {keyText(key), from, keyText(old)});
    }
  }
  target = key;
  save();
  apply();
  return notice;
}

// Works like bind with one input per action: whichever action held the input takes this one's old
// input, or None if there was none.
std::string ControlBindings::bindPad(RideAction action, PadInput pad) {
  if (!isPad(static_cast<int32_t>(pad))) return {};
  PadInput& target = pads_[static_cast<size_t>(action)];
  const PadInput old = target;
  std::string notice;
  for (int a = 0; a < kActions; ++a) {
    PadInput& other = pads_[static_cast<size_t>(a)];
    if (&other == &target || other != pad) continue;
    other = old;
    const std::string from = Catalogue::tr(actionTitle(static_cast<RideAction>(a)));
    notice = old == PadInput::None ? Catalogue::format("{1} moved from {2}", {padText(pad), from})
                                   : Catalogue::format("{1} was on {2}: swapped, it has {3} now",
                                                       {padText(pad), from, padText(old)});
  }
  target = pad;
  save();
  apply();
  return notice;
}

void ControlBindings::listen(RideAction action, int slot) {
  // The pad slot is the last one accepted. A second call while a wait is on simply replaces it.
  if (slot < 0 || slot > kPadSlot) return;
  listening_ = std::make_pair(action, slot);
  const std::string title = Catalogue::tr(actionTitle(action));
  notice_ =
      slot == kPadSlot
          ? Catalogue::format("Press a pad button or push the stick for {1} (ESC cancels)", {title})
          : Catalogue::format("Press a key for {1} (ESC cancels)", {title});
  changed();
}

void ControlBindings::cancel() {
  // Without a wait nothing is touched, so the notice of the last binding stays on show.
  if (!listening_) return;
  listening_.reset();
  notice_.clear();
  changed();
}

void ControlBindings::resetToDefaults() {
  // Ends any wait first, so that the next key pressed does not overwrite the restored defaults.
  listening_.reset();
  table_ = defaults();
  pads_ = padDefaults();
  notice_ = Catalogue::tr("Every key and pad button is back as it was at first");
  save();
  apply();
  changed();
}

void ControlBindings::awake() {
  // Loading comes first, as apply hands over whatever the tables hold at that moment.
  load();
  apply();
}

void ControlBindings::update() {
  const engine::Input& input = world().input();
  // Keeps the captured key marked through the frame of its release and clears it on the first
  // update where it is neither held nor just let go. The pad input below is treated the same way.
  if (swallow_ != Key::Unknown && !input.key(swallow_) && !input.keyUp(swallow_))
    swallow_ = Key::Unknown;
  if (swallowPad_ != PadInput::None && !input.pad(swallowPad_) && !input.padUp(swallowPad_))
    swallowPad_ = PadInput::None;
  if (!listening_) return;
  // A copy, since both listeners clear listening_ before they use the action.
  const auto [action, slot] = *listening_;
  if (slot == kPadSlot)
    listenForPad(input, action);
  else
    listenForKey(input, action, slot);
}

void ControlBindings::listenForKey(const engine::Input& input, RideAction action, int slot) {
  // Takes the first key in enum order, so of two keys pressed in the same frame the lower-numbered
  // one counts.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    const auto key = static_cast<Key>(i);
    if (!input.keyDown(key)) continue;
    swallow_ = key;
    // The wait ends whatever the key was: Escape cancels it, F11 ends it with the "cannot be
    // bound" notice, and others are bound.
    listening_.reset();
    if (key == Key::Escape) {
      notice_.clear();
    } else if (bindable(key)) {
      notice_ = bind(action, slot, key);
    } else {
      notice_ = Catalogue::format("{1} cannot be bound", {keyText(key)});
    }
    // Called last, so that the listener sees the finished notice and no wait; bind itself does not
    // call it.
    changed();
    return;
  }
}

void ControlBindings::listenForPad(const engine::Input& input, RideAction action) {
  // Only Escape among the keys: the others leave the wait as it is.
  if (input.keyDown(Key::Escape)) {
    swallow_ = Key::Escape;
    listening_.reset();
    notice_.clear();
    changed();
    return;
  }
  const PadInput pad = input.firstPadDown();
  // No pad input yet, so the wait goes on to the next update.
  if (pad == PadInput::None) return;
  swallowPad_ = pad;
  listening_.reset();
  notice_ = bindPad(action, pad);
  changed();
}

void ControlBindings::load() {
  const auto& store = world().system<engine::KeyValueStore>();
  // Starts from the defaults, so a key missing from the store keeps its default; that differs from
  // a saved -1, which means the player's slot is empty.
  table_ = defaults();
  for (int a = 0; a < kActions; ++a) {
    for (int s = 0; s < kSlots; ++s) {
      const std::string key = saveKey(static_cast<RideAction>(a), s);
      if (!store.hasKey(key)) continue;
      const int32_t value = store.getInt(key, 0);
      Key& slot = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      // A key that bindable refuses is accepted only where it is the slot's default, such as
      // Escape for pausing. Other invalid numbers leave the default in place.
      if (value == -1)
        slot = Key::Unknown;
      else if (isKey(value) &&
               (bindable(static_cast<Key>(value)) || value == static_cast<int32_t>(slot)))
        slot = static_cast<Key>(value);
    }
  }
  pads_ = padDefaults();
  for (int a = 0; a < kActions; ++a) {
    const std::string key = padSaveKey(static_cast<RideAction>(a));
    if (!store.hasKey(key)) continue;
    const int32_t value = store.getInt(key, 0);
    if (value == -1)
      pads_[static_cast<size_t>(a)] = PadInput::None;
    else if (isPad(value))
      pads_[static_cast<size_t>(a)] = static_cast<PadInput>(value);
  }
  // An input held by two actions stays with the earlier one. If throttle and restart both load as
  // X, restart becomes None.
  for (int a = 0; a < kActions; ++a)
    for (int b = 0; b < a; ++b)
      if (pads_[static_cast<size_t>(a)] == pads_[static_cast<size_t>(b)])
        pads_[static_cast<size_t>(a)] = PadInput::None;
  // A save edited by hand may give one key to two actions: the later one loses it.
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      Key& k = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      // Counts the earlier slots in one row: with two slots per action, a = 2 and s = 1 compares
      // against 0 to 4, where 3 is action 1, slot 1. The loop stops once the key has been cleared.
      for (int b = 0; b < a * kSlots + s && k != Key::Unknown; ++b)
        if (table_[static_cast<size_t>(b / kSlots)][static_cast<size_t>(b % kSlots)] == k)
          k = Key::Unknown;
    }
}

// Writes every slot, defaults included, with -1 for an empty one so that load does not put the
// default back.
void ControlBindings::save() {
  auto& store = world().system<engine::KeyValueStore>();
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      const Key k = table_[static_cast<size_t>(a)][static_cast<size_t>(s)];
      store.setInt(saveKey(static_cast<RideAction>(a), s),
                   k == Key::Unknown ? -1 : static_cast<int32_t>(k));
    }
  for (int a = 0; a < kActions; ++a) {
    const PadInput p = pads_[static_cast<size_t>(a)];
    store.setInt(padSaveKey(static_cast<RideAction>(a)),
                 p == PadInput::None ? -1 : static_cast<int32_t>(p));
  }
  store.flush();
}

void ControlBindings::apply() {
  engine::Input& input = world().input();
  // The engine gets its own setup here, so a changed table has no effect on riding until apply
  // runs. Pause and restart are given neither an axis nor a pad action here.
  input.setAxisKeys("Vertical", keys(RideAction::Throttle), keys(RideAction::Brake));
  input.setAxisKeys("Horizontal", keys(RideAction::LeanForward), keys(RideAction::LeanBack));
  // The pad's throttle and brake stay apart from the axis, so that both can be held at once.
  input.setAxisPad("Vertical", PadInput::None, PadInput::None);
  input.setAxisPad("Horizontal", pad(RideAction::LeanForward), pad(RideAction::LeanBack));
  input.setPadAction(PadActions::throttle, pad(RideAction::Throttle));
  input.setPadAction(PadActions::brake, pad(RideAction::Brake));
}

void ControlBindings::changed() {
  if (onChange) onChange();
}

}  // namespace game
