#pragma once
// What happens once in a run, announced by the behaviour it happens to and heard by the ones
// that react: the bike announces its crash and the end of a finished run, the contacts ask for a
// crash and report the finish line, stars and checkpoints, the menus report a failed or
// completed run, every change of the riding screen and the way towards a ride, the level assembly
// announces level starts and respawns.
//
// One set of announcements per world (a runtime system, found with RunEvents::of). A behaviour
// listens from its awake() and is forgotten when it is freed; listeners of one announcement hear
// it in the order of their Listener rank, then in the order they started listening, so that the
// effects of one announcement within a frame always come in the same order. Handlers that belong
// to no one behaviour (those that keep class-wide fields up to date, the checkpoint lamp's) are
// added to every world's announcements when it makes them (forEveryWorld, from the owner's .cpp).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/System.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace game {

// Who hears an announcement first: the class-wide fields, then the level state (scoring), the
// menus, the sound, the cameras.
enum class Listener { ClassWide, LevelState, Menus, Sound, Camera };

template <class... Args>
class Announcement {
 public:
  using Handler = std::function<void(Args...)>;

  // A behaviour's handler: heard until the behaviour is freed.
  void listen(const engine::Component& listener, Listener rank, Handler handler) {
    add(rank, std::weak_ptr<int>(listener.lifeToken()), false, std::move(handler));
  }
  // A handler of no one behaviour (class-wide fields): heard as long as the world lives.
  void listen(Listener rank, Handler handler) {
    add(rank, std::weak_ptr<int>(), true, std::move(handler));
  }

  void announce(Args... args) {
    // A handler may add listeners (a new bike, say); they hear the next announcement.
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now)
      if (e.classWide || !e.life.expired()) e.handler(args...);
    std::erase_if(entries_, [](const Entry& e) { return !e.classWide && e.life.expired(); });
  }

  std::size_t listenerCount() const { return entries_.size(); }

 private:
  struct Entry {
    Listener rank;
    std::weak_ptr<int> life;
    bool classWide;
    Handler handler;
  };
  void add(Listener rank, std::weak_ptr<int> life, bool classWide, Handler handler) {
    auto at = entries_.begin();
    while (at != entries_.end() && at->rank <= rank) ++at;
    entries_.insert(at, Entry{rank, std::move(life), classWide, std::move(handler)});
  }
  std::vector<Entry> entries_;
};

// The bike turned into a rag-doll.
struct Crash {
  // The rag-doll's hips, for the camera to follow; may be null.
  engine::Transform* ragdoll = nullptr;
  // Whether the crash fails the run: not when the rider hit the finish barrels or the run was
  // already reported complete.
  bool failsRun = true;
};

class RunEvents final : public engine::System {
 public:
  RunEvents();

  // The announcements of a world, made on first use.
  static RunEvents& of(engine::World& world);
  // Adds class-wide handlers to the announcements of every world made from now on; returns
  // true, so that it can initialise a constant of the owner's file.
  static bool forEveryWorld(void (*install)(RunEvents&));

  // --- the bike ---
  // A contact asks the live bike to crash (the rider touched something, a barrel threw it).
  Announcement<> crashRequested;
  // The crash sequence has run.
  Announcement<const Crash&> crashed;
  // The finished bike has slowed down: the run ends and is scored.
  Announcement<> levelEnded;

  // --- the bike's contacts ---
  // The rider passed the finish line.
  Announcement<> finishReached;
  // A star was collected at this position.
  Announcement<glm::vec3> starCollected;
  // The rider passed this checkpoint.
  Announcement<engine::SceneObject&> checkpointReached;

  // --- the menus ---
  // The run was reported failed / complete (the fail or complete screen is on its way).
  Announcement<> levelFailed;
  Announcement<> levelCompleted;
  // The menus took the riding screen over or gave it back (pause, resume, the switch at the end
  // of a run, a respawn by key): the rag-doll's hit sounds fall silent.
  Announcement<> ridingScreenChanged;
  // The player asked for a screen on the way to a ride (the garage, the how-to-ride page, the
  // level selection, a level): the sounds of those screens are wanted soon.
  Announcement<> rideAhead;

  // --- the level assembly ---
  // A level was (re)built from its start: by the menus or by a reset request.
  Announcement<> levelStarted;
  // A fresh bike stands at the last checkpoint.
  Announcement<> respawned;
};

}  // namespace game
