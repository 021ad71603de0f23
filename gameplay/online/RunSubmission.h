#pragma once
// SUBMIT on the level-complete screen: sends the run just finished (the run recorder's last run)
// to the boards under the player's name, through the outbox, and says in one line how it went:
// queued (kept until a server answers), sent (waiting for the server to ride it again), accepted
// (with the time the server measured) or refused (with its reason). Shown only once the player
// has chosen a name and the last run reached the finish; one submission per run. Sits on the
// screen's root; the screen's builder hands it its button and label.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace replay {
struct RunRecord;
}

namespace online {

class LeaderboardClient;

class RunSubmission : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RunSubmission)
  // How often a sent run's verdict is asked for, real seconds.
  static constexpr double kVerdictEvery = 1.5;

  enum class Stage { None, Queued, Sent, Accepted, Refused };

  engine::SceneObject* button = nullptr;
  engine::Label* status = nullptr;
  // Where the run to send comes from: the run recorder's last run unless set.
  std::function<const replay::RunRecord*()> lastRun;

  // Sends the last run (the button's click). False when there is nothing to send.
  bool submit();
  Stage stage() const { return stage_; }

 protected:
  void onEnable() override;
  void update() override;

 private:
  void say(Stage stage, const std::string& line);
  // The last run if it reached the finish.
  const replay::RunRecord* finishedRun();

  Stage stage_ = Stage::None;
  int level_ = 0;  // 1 to 20, of the run sent
  int64_t id_ = 0;
  double nextVerdict_ = 0;
  // The finished run already sent, so the same run is not offered twice.
  std::string sentRun_;
  std::shared_ptr<LeaderboardClient> client_;
};

}  // namespace online
