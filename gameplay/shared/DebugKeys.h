#pragma once
// Whether the destructive debug keys act: Delete (erase the saved progress), Page Up / Page Down
// (step through the levels) and keypad 0 (explode every barrel). A desktop keyboard makes these
// easy to hit by accident, so a player's game has them off; debug builds, tests and the
// --debug-keys option switch them on. R and keypad 5 are ordinary controls and ignore this flag.
// Class-wide, main thread only.
namespace game {

struct DebugKeys {
#ifdef NDEBUG
  static constexpr bool kDefault = false;
#else
  static constexpr bool kDefault = true;
#endif
  static inline bool enabled = kDefault;
};

}  // namespace game
