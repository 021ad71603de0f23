#include "content/sounds/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#include <thread>

#include "content/sounds/EffectSynth.h"
#include "content/sounds/FireworksSound.h"
#include "content/sounds/MotorSynth.h"
#include "content/sounds/MusicScores.h"
#include "engine/audio/WavWriter.h"

namespace content::sounds {
namespace {

// One-shots start and end exactly at rest, so that playing or stopping them never clicks.
Signal finishEffect(Signal s, double fadeOutSeconds = 0.02) {
  s.blockDc();
  s.fadeIn(0.001);
  s.fadeOut(fadeOutSeconds);
  s.normalisePeak(SoundLibrary::kEffectPeak);
  // A dense, sustained effect at the common peak would sound far louder than a short tick.
  if (s.rms() > SoundLibrary::kEffectMaxRms)
    s.scale(static_cast<float>(SoundLibrary::kEffectMaxRms / s.rms()));
  return s;
}

struct MotorSet {
  Signal start, idle, drive, windDown;
};

MotorSet buildMotor() {
  using P = MotorSynth::Point;
  const P idle{0, 24, 0.55, 1100};
  const P drive{0, 72, 1.0, 3200};
  MotorSet m;
  m.idle = MotorSynth::renderLoop(idle, 2.0, 0.02, 0x1d1e0001u);
  m.drive = MotorSynth::renderLoop(drive, 2.0, 0.015, 0xd41e0002u);
  // Starter cranking, the catch, a blip of revs and the settle down to idle.
  m.start = MotorSynth::render({{0.00, 7, 0.25, 700},
                                {0.30, 9, 0.3, 800},
                                {0.38, 16, 0.7, 1600},
                                {0.60, 62, 1.0, 3000},
                                {0.75, 58, 0.9, 2600},
                                {1.15, 26, 0.6, 1200},
                                {1.40, 24, 0.55, 1100}},
                               1.4, 0x57a40003u);
  // Off the throttle: revs and brightness fall away from drive to idle.
  m.windDown = MotorSynth::render({{0.00, 72, 1.0, 3200},
                                   {0.25, 55, 0.8, 2200},
                                   {0.70, 34, 0.65, 1400},
                                   {1.30, 24, 0.55, 1100}},
                                  1.3, 0x1ea70004u);
  for (Signal* s : {&m.start, &m.windDown}) {
    s->blockDc();
    s->fadeIn(0.002);
    s->fadeOut(0.04);
  }
  // One gain for the whole motor, so idle, drive and the changes between them match.
  float loudest = 0;
  for (Signal* s : {&m.start, &m.idle, &m.drive, &m.windDown})
    loudest = std::max(loudest, s->peak());
  if (loudest > 0)
    for (Signal* s : {&m.start, &m.idle, &m.drive, &m.windDown})
      s->scale(SoundLibrary::kMotorPeak / loudest);
  return m;
}

// Each clip's length in frames, declared ahead of its synthesis so that a run which only times
// its sounds (headless: --verify, the tests, the run search) never synthesizes one. The library's
// test checks every length against what the synthesis makes.
constexpr std::pair<std::string_view, std::size_t> kClipFrames[] = {
    {"barrel_explosion", 97020},
    {"bone_hit", 13230},
    {"brake", 30870},
    {"buy", 37485},
    {"checkpoint", 37485},
    {"cheer", 114660},
    {"crash", 61740},
    {"door_slide", 41895},
    {"fireworks_fountain", 70560},
    {"motor_drive", 88200},
    {"motor_idle", 88200},
    {"motor_start", 61740},
    {"motor_wind_down", 57330},
    {"music_menu", 423360},
    {"music_ride", 705600},
    {"no_money", 22050},
    {"popup", 8820},
    {"select", 14112},
    {"star_pickup", 26460},
    {"tap", 3969},
    {"wall_break", 48510},
};

std::optional<std::size_t> declaredFrames(std::string_view name) {
  for (const auto& [clip, frames] : kClipFrames)
    if (clip == name) return frames;
  return std::nullopt;
}

// A clip synthesized on first need, its length declared ahead where the table knows it.
std::shared_ptr<const engine::AudioClip> lazyClip(std::string name, std::function<Signal()> make) {
  engine::AudioClip::Maker maker = [make = std::move(make)] {
    return engine::AudioClip::Pcm{std::move(make().data()), 1};
  };
  if (const auto frames = declaredFrames(name))
    return std::make_shared<const engine::AudioClip>(std::move(name), *frames, std::move(maker));
  return std::make_shared<const engine::AudioClip>(std::move(name), std::move(maker));
}

// The four motor clips share one gain, so they are synthesized together when the first of them
// is needed; each clip then takes its own signal out of the set.
struct SharedMotor {
  std::once_flag once;
  MotorSet set;
  Signal& get(Signal MotorSet::*which) {
    std::call_once(once, [this] { set = buildMotor(); });
    return set.*which;
  }
};

std::shared_ptr<const engine::AudioClip> motorClip(const std::shared_ptr<SharedMotor>& motor,
                                                   std::string name, Signal MotorSet::*which) {
  return lazyClip(std::move(name), [motor, which] { return std::move(motor->get(which)); });
}

std::shared_ptr<const engine::AudioClip> effectClip(std::string name, Signal (*synth)(),
                                                    double fadeOutSeconds) {
  return lazyClip(std::move(name),
                  [synth, fadeOutSeconds] { return finishEffect(synth(), fadeOutSeconds); });
}

}  // namespace

// The clips the first screen plays: its music and the sounds of its buttons and doors. The rest
// belong to the garage and the ride and are made once the player heads there.
constexpr const char* kFirstScreenClips[] = {"music_menu", "tap", "select", "popup", "door_slide"};
// Of the rest, what the garage plays as it opens (the motor), then the ride's music (the largest
// synthesis: made while few clips are held, it raises the peak memory least).
constexpr const char* kRideClipsFirst[] = {"motor_start", "motor_idle", "music_ride"};

struct SoundLibrary::Loader {
  std::once_flag started;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable wake;
  bool rideWanted = false;  // guarded by mutex
  std::thread thread;

  // Waits until the ride's clips are wanted or the library goes away; true when wanted.
  bool waitForRide() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return rideWanted || stop.load(); });
    return !stop.load();
  }
  void wantRide() {
    {
      const std::lock_guard lock(mutex);
      rideWanted = true;
    }
    wake.notify_all();
  }
};

SoundLibrary::SoundLibrary() : loader_(std::make_unique<Loader>()) {
  auto motor = std::make_shared<SharedMotor>();
  add(motorClip(motor, "motor_start", &MotorSet::start), Kind::Motor, false);
  add(motorClip(motor, "motor_idle", &MotorSet::idle), Kind::Motor, true);
  add(motorClip(motor, "motor_drive", &MotorSet::drive), Kind::Motor, true);
  add(effectClip("brake", EffectSynth::brake, 0.1), Kind::Effect, false);
  add(motorClip(motor, "motor_wind_down", &MotorSet::windDown), Kind::Motor, false);
  add(effectClip("crash", EffectSynth::crash, 0.2), Kind::Effect, false);
  add(effectClip("cheer", EffectSynth::cheer, 0.3), Kind::Effect, false);
  add(effectClip("star_pickup", EffectSynth::starPickup, 0.1), Kind::Effect, false);
  add(effectClip("bone_hit", EffectSynth::boneHit, 0.05), Kind::Effect, false);
  add(effectClip("tap", EffectSynth::tap, 0.02), Kind::Effect, false);
  add(effectClip("select", EffectSynth::select, 0.05), Kind::Effect, false);
  add(effectClip("no_money", EffectSynth::noMoney, 0.05), Kind::Effect, false);
  add(effectClip("buy", EffectSynth::buy, 0.15), Kind::Effect, false);
  add(effectClip("wall_break", EffectSynth::wallBreak, 0.2), Kind::Effect, false);
  add(effectClip("popup", EffectSynth::popup, 0.03), Kind::Effect, false);
  add(effectClip("door_slide", EffectSynth::doorSlide, 0.1), Kind::Effect, false);
  add(effectClip("barrel_explosion", EffectSynth::barrelExplosion, 0.4), Kind::Effect, false);
  add(effectClip("checkpoint", EffectSynth::checkpoint, 0.15), Kind::Effect, false);
  add(lazyClip("fireworks_fountain", fireworksFountain), Kind::Effect, false);
  add(lazyClip("music_menu", [] { return MusicScores::menuTheme(kMusicRms, kMusicCeiling); }),
      Kind::Music, true);
  add(lazyClip("music_ride", [] { return MusicScores::rideTheme(kMusicRms, kMusicCeiling); }),
      Kind::Music, true);
}

SoundLibrary::~SoundLibrary() {
  // The loader stops after the clip it is making.
  {
    const std::lock_guard lock(loader_->mutex);
    loader_->stop = true;
  }
  loader_->wake.notify_all();
  if (loader_->thread.joinable()) loader_->thread.join();
}

void SoundLibrary::prepareInBackground() const {
  std::call_once(loader_->started, [this] {
    loader_->thread = std::thread([this] {
#ifdef __linux__
      // The lowest priority: on a machine with few cores, opening the window and drawing the
      // first frames come first; the loader takes what time is left (and all of it while the
      // game waits for a clip).
      setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
      // A clip already made (asked for by a player, or named twice here) is passed over.
      auto makeEach = [this](auto&& names) {
        for (const auto& name : names) {
          if (loader_->stop) return false;
          if (auto c = find(name)) c->make();
        }
        return true;
      };
      if (!makeEach(kFirstScreenClips) || !loader_->waitForRide() || !makeEach(kRideClipsFirst))
        return;
      for (const Entry& e : entries_) {
        if (loader_->stop) return;
        e.clip->make();
      }
    });
  });
}

void SoundLibrary::prepareRideInBackground() const {
  loader_->wantRide();
}

void SoundLibrary::makeAll() const {
  for (const Entry& e : entries_) e.clip->make();
}

void SoundLibrary::add(std::shared_ptr<const engine::AudioClip> clip, Kind kind, bool loops) {
  entries_.push_back(Entry{std::move(clip), kind, loops});
}

const SoundLibrary::Entry* SoundLibrary::entry(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.clip->name() == name) return &e;
  return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundLibrary::find(std::string_view name) const {
  const Entry* e = entry(name);
  return e ? e->clip : nullptr;
}

std::vector<std::shared_ptr<const engine::AudioClip>> SoundLibrary::clips() const {
  std::vector<std::shared_ptr<const engine::AudioClip>> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.clip);
  return out;
}

const SoundLibrary& soundLibrary() {
  static const SoundLibrary library;
  return library;
}

bool writeSoundLibrary(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    error = "cannot create " + dir.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  soundLibrary().makeAll();
  for (const auto& e : soundLibrary().entries())
    if (!engine::WavWriter::write(*e.clip, dir / (e.clip->name() + ".wav"), error)) return false;
  return true;
}

}  // namespace content::sounds
