#include "content/sounds/SoundLibrary.h"

#include <algorithm>
#include <system_error>

#include "content/sounds/EffectSynth.h"
#include "content/sounds/MotorSynth.h"
#include "content/sounds/MusicScores.h"
#include "engine/audio/WavWriter.h"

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

}  // namespace

SoundLibrary::SoundLibrary() {
  MotorSet motor = buildMotor();
  add(motor.start.toClip("motor_start"), Kind::Motor, false);
  add(motor.idle.toClip("motor_idle"), Kind::Motor, true);
  add(motor.drive.toClip("motor_drive"), Kind::Motor, true);
  add(finishEffect(EffectSynth::brake(), 0.1).toClip("brake"), Kind::Effect, false);
  add(motor.windDown.toClip("motor_wind_down"), Kind::Motor, false);
  add(finishEffect(EffectSynth::crash(), 0.2).toClip("crash"), Kind::Effect, false);
  add(finishEffect(EffectSynth::cheer(), 0.3).toClip("cheer"), Kind::Effect, false);
  add(finishEffect(EffectSynth::starPickup(), 0.1).toClip("star_pickup"), Kind::Effect, false);
  add(finishEffect(EffectSynth::boneHit(), 0.05).toClip("bone_hit"), Kind::Effect, false);
  add(finishEffect(EffectSynth::tap(), 0.02).toClip("tap"), Kind::Effect, false);
  add(finishEffect(EffectSynth::select(), 0.05).toClip("select"), Kind::Effect, false);
  add(finishEffect(EffectSynth::noMoney(), 0.05).toClip("no_money"), Kind::Effect, false);
  add(finishEffect(EffectSynth::buy(), 0.15).toClip("buy"), Kind::Effect, false);
  add(finishEffect(EffectSynth::wallBreak(), 0.2).toClip("wall_break"), Kind::Effect, false);
  add(finishEffect(EffectSynth::popup(), 0.03).toClip("popup"), Kind::Effect, false);
  add(finishEffect(EffectSynth::doorSlide(), 0.1).toClip("door_slide"), Kind::Effect, false);
  add(finishEffect(EffectSynth::barrelExplosion(), 0.4).toClip("barrel_explosion"), Kind::Effect,
      false);
  add(finishEffect(EffectSynth::checkpoint(), 0.15).toClip("checkpoint"), Kind::Effect, false);
  add(MusicScores::menuTheme(kMusicRms, kMusicCeiling).toClip("music_menu"), Kind::Music, true);
  add(MusicScores::rideTheme(kMusicRms, kMusicCeiling).toClip("music_ride"), Kind::Music, true);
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
  for (const auto& e : soundLibrary().entries())
    if (!engine::WavWriter::write(*e.clip, dir / (e.clip->name() + ".wav"), error)) return false;
  return true;
}
