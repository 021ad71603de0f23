// run-search: finds a winning run of a level with the default rider by riding the headless game,
// and stores it as a recorded run (content/runs/level-NN.tyrun).
//
// The search rides the level in chunks of a quarter of a second, each chunk one of a few moves
// (throttle, throttle with a lean either way, coast, a lean alone, brake). It grows the run a
// stretch at a time: from the best run so far it tries a number of random continuations, keeps
// the one that gets furthest along the course without a crash, and commits its first half.
// When every continuation crashes it backs up and tries again. After the finish line it brakes
// until the run is scored. Every try rides the level from its start in one game, which the run
// recorder's start of a run makes as good as a fresh one, with the moving parts set to the same
// phase each time.
//
// With a stars goal of 3 a run must collect every star of the level: a star left behind ends the
// try as a crash does, so the search backs up to catch it.
//
// With --from, the search starts from the moves of a stored run (one found for another bike, or
// the level's winning run when a three-star run is sought): as far as they still ride without a
// crash or a missed star, less a second, and grows the run from there.
//
//   run-search LEVEL [--out FILE] [--seed N] [--tries N] [--minutes M] [--stars S] [--from RUN]
//   run-search LEVEL --throttle-only     (prints where a held throttle alone gets)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bike/MotorcycleController.h"
#include "content/GameSetup.h"
#include "content/replay/HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "replay/PropPhase.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Obstacles.h"
#include "shared/Tags.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kChunkFrames = 15;
constexpr int kStretchChunks = 8;  // two seconds tried ahead
constexpr int kCommitChunks = 4;   // one second kept
constexpr int kMaxChunks = 4 * 240;

enum Move : uint8_t { Coast, Throttle, ThrottleBack, ThrottleFront, Back, Front, Brake, kMoves };

// A star this far behind the bike's frame was not collected and never will be.
constexpr float kStarMissedBehind = 3.0f;

struct Outcome {
  bool finished = false;
  bool crashed = false;
  int stars = 0;          // rating at the finish
  float progress = 0.0f;  // furthest x of the bike's frame
  int frames = 0;
};

class Game {
 public:
  Game(int level, bool everyStar) : level_(level), everyStar_(everyStar) {
    content::loadHeadlessGame(world_);
    engine::SceneObject* cake = world_.findWithTag(game::Tags::cake);
    touchZone_ = world_.findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    levelData_ = cake->getComponent<game::LevelData>();
    cakeFactory_ = cake->getComponent<game::CakeFactory>();
    recorder_ = cake->getComponent<replay::RunRecorder>();
    recorder_->keepRun = [](const replay::RunRecord&) {};
    for (int i = 0; i < 600 && !touchZone_->doorOpened; ++i) world_.runFrame(kFrameTime);
    // The first level shows its riding lesson once; a player who has seen it rides straight on.
    game::TouchZone::bInstructionsDisplayed = true;
    const auto l = static_cast<size_t>(level);
    for (size_t i = 0; i < levelData_->iObstacleOrder[l].size(); ++i)
      if (levelData_->iObstacleOrder[l][i] == static_cast<int>(game::Obstacles::Star))
        starXs_.push_back(levelData_->v3ObstaclePositions[l][i].x);
  }

  // Rides the level from its start with the given moves; after them, keeps throttling for
  // `lookaheadChunks` more (to see whether the run can go on) unless the moves finished it.
  Outcome ride(const std::vector<uint8_t>& moves) {
    const int starts = recorder_->runStarts();
    world_.atNextFrame(engine::World::FramePoint::Input, [this] {
      game::CakeFactory::iCurrentLevel = level_;
      // The moving parts follow the game's clock, which runs on from try to try: every try
      // starts them from the same phase (clock 0, bars at 0), which the kept run records.
      const replay::RunRecord startPhase;
      replay::PropPhase::setClock(world_, startPhase);
      levelData_->LoadLevel();
      replay::PropPhase::turnParts(world_, startPhase);
      touchZone_->ClickLevel();
    });
    world_.runFrame(kFrameTime);
    Outcome out;
    if (recorder_->runStarts() == starts) return out;
    for (size_t chunk = 0; chunk < moves.size(); ++chunk) {
      for (int f = 0; f < kChunkFrames; ++f) {
        if (cakeFactory_->GetFinishStatus()) {
          out.finished = finishRun(out);
          return out;
        }
        apply(static_cast<Move>(moves[chunk]));
        world_.runFrame(kFrameTime);
        ++out.frames;
        if (crashed() || (everyStar_ && starLeftBehind())) {
          out.crashed = true;
          return out;
        }
        out.progress = std::max(out.progress, bikeX());
        if (trace_ && out.frames % 10 == 0) {
          if (engine::SceneObject* body = world_.find("TheBike(Clone)/Body")) {
            const glm::vec3 right = body->transform().rotation() * glm::vec3(1, 0, 0);
            std::printf("  t %.2f x %.1f y %.2f pitch %.0f\n", out.frames * kFrameTime,
                        body->transform().position().x, body->transform().position().y,
                        glm::degrees(std::atan2(right.y, right.x)));
          }
        }
      }
    }
    if (cakeFactory_->GetFinishStatus()) out.finished = finishRun(out);
    return out;
  }

  void trace(bool on) { trace_ = on; }

  // The run as it ended, or as far as it went.
  const std::optional<replay::RunRecord>& lastRun() const {
    return recorder_->current() ? recorder_->current() : recorder_->lastRun();
  }

 private:
  void apply(Move move) {
    touchZone_->bAccelerate = move == Throttle || move == ThrottleBack || move == ThrottleFront;
    touchZone_->bFlipBack = move == ThrottleBack || move == Back;
    touchZone_->bFlipFront = move == ThrottleFront || move == Front;
    touchZone_->bBrake = move == Brake;
  }
  bool crashed() const {
    return game::MotorcycleController::crash || game::MotorcycleController::crashed ||
           game::CakeFactory::bLevelFail;
  }
  bool starLeftBehind() const {
    const float x = bikeX();
    int passed = 0;
    for (float s : starXs_) passed += s < x - kStarMissedBehind;
    return cakeFactory_->GetStarCount() < passed;
  }
  float bikeX() const {
    engine::SceneObject* body = world_.find("TheBike(Clone)/Body");
    return body ? body->transform().position().x : 0.0f;
  }
  // Past the finish line: brake until the run is scored (the bike must slow down first).
  bool finishRun(Outcome& out) {
    for (int f = 0; f < 60 * 20 && !game::CakeFactory::bLevelComplete; ++f) {
      apply(Brake);
      world_.runFrame(kFrameTime);
      ++out.frames;
    }
    // One more frame lets the recorder close the run.
    apply(Coast);
    world_.runFrame(kFrameTime);
    out.stars = cakeFactory_->GetStarCount();
    return game::CakeFactory::bLevelComplete;
  }

  int level_;
  bool everyStar_;
  bool trace_ = false;
  std::vector<float> starXs_;
  engine::World world_;
  game::TouchZone* touchZone_ = nullptr;
  game::LevelData* levelData_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  replay::RunRecorder* recorder_ = nullptr;
};

// One ride of the level in a fresh game, exactly as --verify rides a stored run again.
class Rider {
 public:
  Rider(int level, bool everyStar) : level_(level), everyStar_(everyStar) {}

  Outcome ride(const std::vector<uint8_t>& moves, bool trace = false) {
    Game game(level_, everyStar_);
    game.trace(trace);
    Outcome out = game.ride(moves);
    last_ = game.lastRun();
    return out;
  }
  const std::optional<replay::RunRecord>& lastRun() const { return last_; }

 private:
  int level_;
  bool everyStar_;
  std::optional<replay::RunRecord> last_;
};

uint8_t randomMove(std::mt19937& rng) {
  // Mostly throttle: trials runs are ridden on the gas, with the leans to land on both wheels.
  static constexpr uint8_t kWeighted[] = {
      Throttle,      Throttle,      Throttle, Throttle, Throttle, ThrottleBack, ThrottleBack,
      ThrottleFront, ThrottleFront, Coast,    Back,     Front,    Brake};
  return kWeighted[rng() % std::size(kWeighted)];
}

int gStarsGoal = 0;

// The moves of a run the search recorded: one a chunk, read from the chunk's first frame (the
// run's first frame is the level's start, before any move).
std::vector<uint8_t> movesOf(const replay::RunRecord& run) {
  using In = replay::RunInput;
  std::vector<uint8_t> moves;
  for (size_t f = 1; f < run.frames.size() && moves.size() < kMaxChunks; f += kChunkFrames) {
    const In& in = run.frames[f].input;
    const bool gas = in.has(In::kAccelerate);
    if (gas && in.has(In::kFlipBack))
      moves.push_back(ThrottleBack);
    else if (gas && in.has(In::kFlipFront))
      moves.push_back(ThrottleFront);
    else if (gas)
      moves.push_back(Throttle);
    else if (in.has(In::kFlipBack))
      moves.push_back(Back);
    else if (in.has(In::kFlipFront))
      moves.push_back(Front);
    else if (in.has(In::kBrake))
      moves.push_back(Brake);
    else
      moves.push_back(Coast);
  }
  return moves;
}

double score(const Outcome& o) {
  if (o.finished && o.stars >= gStarsGoal) return 1e6 - o.frames;
  if (o.finished) return o.progress - 1000.0;
  return o.crashed ? o.progress - 1000.0 : o.progress;
}

}  // namespace

int main(int argc, char** argv) {
  content::useGameNames();
  if (argc < 2) {
    std::cerr << "usage: run-search LEVEL [--out FILE] [--seed N] [--tries N] [--minutes M] "
                 "[--stars S] | LEVEL --throttle-only\n";
    return 2;
  }
  const int levelNumber = std::atoi(argv[1]);
  if (levelNumber < 1 || levelNumber > 20) {
    std::cerr << "run-search: LEVEL is 1 to 20\n";
    return 2;
  }
  std::string out;
  unsigned seed = 1;
  int tries = 10;
  double minutes = 20;
  int starsGoal = 0;
  std::string from;
  if (argc == 3 && std::string(argv[2]) == "--throttle-only") {
    engine::setLogQuiet(true);
    Rider rider(levelNumber - 1, false);
    std::vector<uint8_t> moves(kMaxChunks / 4, Throttle);
    const Outcome o = rider.ride(moves, true);
    std::printf("{\"level\":%d,\"finished\":%s,\"crashed\":%s,\"x\":%.1f,\"seconds\":%.2f}\n",
                levelNumber, o.finished ? "true" : "false", o.crashed ? "true" : "false",
                o.progress, o.frames * kFrameTime);
    return o.finished ? 1 : 0;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--stars") starsGoal = std::clamp(std::atoi(argv[i + 1]), 0, 3);
    if (arg == "--out") out = argv[i + 1];
    if (arg == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    if (arg == "--tries") tries = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--minutes") minutes = std::atof(argv[i + 1]);
    if (arg == "--from") from = argv[i + 1];
  }
  if (out.empty()) {
    char name[64];
    std::snprintf(
        name, sizeof name,
        starsGoal == 3 ? "content/runs/level-%02d-3star.tyrun" : "content/runs/level-%02d.tyrun",
        levelNumber);
    out = name;
  }
  engine::setLogQuiet(true);
  const auto began = std::chrono::steady_clock::now();
  auto elapsedMinutes = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
  };

  gStarsGoal = starsGoal;
  Rider rider(levelNumber - 1, starsGoal == 3);
  std::mt19937 rng(seed);
  std::vector<uint8_t> plan;
  int rides = 0;
  // Where the search stands: the furthest the course has been ridden, and how many rounds in a
  // row failed to get past it (a hard spot asks for more tries and a longer run-up).
  float furthest = 0.0f;
  int stuckRounds = 0;
  if (!from.empty()) {
    std::string error;
    const auto seedRun = replay::RunArchive::load(from, error);
    if (!seedRun) {
      std::cerr << "run-search: " << error << "\n";
      return 2;
    }
    const std::vector<uint8_t> moves = movesOf(*seedRun);
    const Outcome o = rider.ride(moves);
    ++rides;
    const size_t kept = o.finished && o.stars >= starsGoal
                            ? moves.size()
                            : static_cast<size_t>(std::max(0, o.frames / kChunkFrames - 4));
    plan.assign(moves.begin(), moves.begin() + static_cast<long>(std::min(kept, moves.size())));
    std::fprintf(stderr, "level %d: %zu of %zu chunks kept from %s (%s at %.1f m)\n", levelNumber,
                 plan.size(), moves.size(), from.c_str(),
                 o.finished ? "finished" : (o.crashed ? "crashed" : "stopped"), o.progress);
  }
  while (plan.size() < kMaxChunks && elapsedMinutes() < minutes) {
    const int roundTries = tries * (1 + std::min(stuckRounds, 6) / 2);
    std::vector<uint8_t> best;
    Outcome bestOutcome;
    double bestScore = -1e18;
    for (int t = 0; t < roundTries; ++t) {
      std::vector<uint8_t> candidate = plan;
      for (int c = 0; c < kStretchChunks; ++c) candidate.push_back(randomMove(rng));
      const Outcome o = rider.ride(candidate);
      ++rides;
      if (score(o) > bestScore) {
        bestScore = score(o);
        best = candidate;
        bestOutcome = o;
      }
      if (o.finished && o.stars >= starsGoal) break;
    }
    if (bestOutcome.finished && bestOutcome.stars >= starsGoal) {
      // Ride the winner once more so that the recorder holds exactly this run.
      const Outcome o = rider.ride(best);
      const auto& run = rider.lastRun();
      if (!o.finished || !run || run->outcome != replay::RunOutcome::Finished ||
          run->stars < starsGoal) {
        std::cerr << "run-search: the winning run did not finish again\n";
        return 1;
      }
      std::string error;
      if (!replay::RunArchive::save(out, *run, error)) {
        std::cerr << "run-search: " << error << "\n";
        return 1;
      }
      std::printf(
          "{\"level\":%d,\"time\":%.3f,\"stars\":%d,\"money\":%d,\"rides\":%d,"
          "\"searchSeconds\":%.1f,\"file\":\"%s\"}\n",
          levelNumber, run->finishTime, run->stars, run->money, rides, elapsedMinutes() * 60,
          out.c_str());
      return 0;
    }
    if (bestOutcome.progress > furthest + 1.0f) {
      furthest = bestOutcome.progress;
      stuckRounds = 0;
    } else {
      ++stuckRounds;
    }
    const size_t ridden = plan.size();
    if (bestOutcome.crashed &&
        bestOutcome.frames <= static_cast<int>(ridden) * kChunkFrames + kChunkFrames * 2) {
      // Every way on crashes at once: back up, further the longer this spot holds out.
      const size_t back =
          std::min(ridden, static_cast<size_t>(kCommitChunks * (1 + stuckRounds / 2)));
      plan.resize(ridden - std::min(ridden, std::min<size_t>(back, 6 * 4)));
      continue;
    }
    plan.assign(best.begin(), best.begin() + static_cast<long>(ridden + kCommitChunks));
    if (rides % 50 < roundTries) {
      std::fprintf(stderr, "level %d: %.1f s planned, %.1f m along, %d rides, %.1f min\n",
                   levelNumber, static_cast<double>(plan.size()) * kChunkFrames * kFrameTime,
                   bestOutcome.progress, rides, elapsedMinutes());
    }
  }
  std::fprintf(stderr, "run-search: no winning run of level %d found in %.1f minutes\n",
               levelNumber, elapsedMinutes());
  // The furthest it got, as a run to watch: where the level holds the bike back.
  rider.ride(plan);
  if (const auto& run = rider.lastRun()) {
    std::string error;
    const std::string partial = out + ".unfinished";
    if (replay::RunArchive::save(partial, *run, error))
      std::fprintf(stderr, "run-search: the furthest run is in %s\n", partial.c_str());
  }
  return 1;
}
