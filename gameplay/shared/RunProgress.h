#pragma once
// What the bike asks of the run being played: whether the rider has passed the finish line.
// The level state (on the object tagged "Cake") implements it, so the bike finds it there without
// knowing the level state's class. No state.
namespace game {

class RunProgress {
 public:
  virtual bool GetFinishStatus() const = 0;

 protected:
  ~RunProgress() = default;
};

}  // namespace game
