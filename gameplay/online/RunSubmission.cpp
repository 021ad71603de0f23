/*
 * Carries one finished run through a small state machine: submit() hands the serialised run to the
 * shared client and enters Queued, and update() moves it on as the frame's replies come in, to
 * Sent and then Accepted or Refused. onEnable() goes back to None when a run other than the last
 * one sent is found. Runs are told apart by their serialised bytes, kept in sentRun_, and every
 * stage change goes through say(), so stage and label stay in step.
 */
#include "online/RunSubmission.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "menus/Catalogue.h"
#include "online/LeaderboardClient.h"
#include "online/OnlineSettings.h"
#include "online/SharedLeaderboard.h"
#include "online/TopTenBoard.h"
#include "replay/RunFormat.h"
#include "replay/RunRecorder.h"
#include "shared/Tags.h"

namespace online {
namespace {

const replay::RunRecord* recordersLastRun(engine::World& world) {
  engine::SceneObject* cake = world.findWithTag(game::Tags::cake);
  auto* recorder = cake ? cake->getComponent<replay::RunRecorder>() : nullptr;
  return recorder && recorder->lastRun() ? &*recorder->lastRun() : nullptr;
}

}  // namespace

const replay::RunRecord* RunSubmission::finishedRun() {
  const replay::RunRecord* run = lastRun ? lastRun() : recordersLastRun(world());
  return run && run->outcome == replay::RunOutcome::Finished ? run : nullptr;
}

void RunSubmission::onEnable() {
  const replay::RunRecord* run = finishedRun();
  // The name is read from disk each time the screen is shown, so a name chosen since then counts.
  const bool named =
      !engine::kBrowser && !OnlineSettings::load(engine::dataDirectory()).playerName.empty();
  // For the run already sent, the stage and its line are left as they are and only the button
  // stays hidden.
  const bool fresh = run && replay::RunFormat::write(*run) != sentRun_;
  if (fresh) say(Stage::None, "");
  if (button) button->setActive(named && fresh);
}

bool RunSubmission::submit() {
  const replay::RunRecord* run = finishedRun();
  const std::string name = OnlineSettings::load(engine::dataDirectory()).playerName;
  if (!run || playerNameProblem(name)) return false;
  const std::string file = replay::RunFormat::write(*run);
  if (file == sentRun_) return false;
  if (!client_) client_ = SharedLeaderboard::get(engine::dataDirectory());
  if (!client_) return false;
  std::string error;
  if (!client_->submit(name, file, error)) {
    say(Stage::Refused, game::Catalogue::format("not sent: {1}", {error}));
    return false;
  }
  // Remembered only once the client has taken the run, so a failed attempt can be repeated with
  // the same run.
  sentRun_ = file;
  // Runs count levels from 0 and replies from 1: a run with level 4 waits for a reply of level 5.
  level_ = run->level + 1;
  id_ = 0;
  if (button) button->setActive(false);
  say(Stage::Queued, "queued: sent as soon as the server answers");
  return true;
}

void RunSubmission::update() {
  if (!client_ || stage_ == Stage::None) return;
  for (const Reply& reply : SharedLeaderboard::frameReplies(world().time().frameCount())) {
    // The outbox goes out oldest first; a refusal does not say which level it was for.
    if (stage_ == Stage::Queued && reply.kind == Reply::Kind::Submitted && reply.level == level_) {
      id_ = reply.id;
      nextVerdict_ = world().time().realtime() + kVerdictEvery;
      say(Stage::Sent, "sent: the server is riding it again");
    } else if (stage_ == Stage::Queued && reply.kind == Reply::Kind::Refused) {
      say(Stage::Refused, game::Catalogue::format("refused: {1}", {reply.error}));
    } else if (stage_ == Stage::Sent && reply.kind == Reply::Kind::Verdict && reply.id == id_) {
      // Any other verdict leaves the stage at Sent, so the question is asked again.
      if (reply.verdict == "accepted")
        say(Stage::Accepted, game::Catalogue::format("accepted: {1} is on the board",
                                                     {TopTenBoard::timeText(reply.time)}));
      else if (reply.verdict == "refused")
        say(Stage::Refused, game::Catalogue::format("refused: {1}", {reply.error}));
    }
  }
  // Comes after the replies, so a run that has just left Queued is not described as waiting.
  if (stage_ == Stage::Queued && !client_->statusLine().empty())
    say(Stage::Queued, game::Catalogue::format("queued: {1}; sent later",
                                               {TopTenBoard::playerLine(client_->statusLine())}));
  // Sent at 10.0 s of real time, the run is first asked about at 11.5 s and then at 13.0 s at the
  // earliest.
  if (stage_ == Stage::Sent && world().time().realtime() >= nextVerdict_) {
    nextVerdict_ = world().time().realtime() + kVerdictEvery;
    client_->requestVerdict(id_);
  }
}

void RunSubmission::say(Stage stage, const std::string& line) {
  stage_ = stage;
  if (status) status->setText(line);
}

}  // namespace online
