/*
 * Holds the game's audio sources and decides which of them sound and how loudly. Levels flow from
 * the sliders into the class-wide fields, from there to the sources and back to the saved
 * progress. Callers pick sounds by index, while a crash and the end of a run arrive as
 * announcements. The motor sounds form a small state machine steered by the crash and pause flags
 * and by bikeAccel, which remembers whether the bike was last accelerating.
 */
#include "sound/SoundControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "shared/ProgressStore.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"

namespace game {
namespace {

// The helpers ignore a null source, so a sound left unassigned in the scene is silent and callers
// need no checks.
void play(engine::AudioSource* s) {
  if (s) s->play();
}
void stop(engine::AudioSource* s) {
  if (s) s->stop();
}
bool playing(const engine::AudioSource* s) {
  return s && s->isPlaying();
}
void setVolume(engine::AudioSource* s, float volume) {
  if (s) s->setVolume(volume);
}
void play(const engine::Ref<engine::AudioSource>& s) {
  play(s.get());
}
void stop(const engine::Ref<engine::AudioSource>& s) {
  stop(s.get());
}
void setVolume(const engine::Ref<engine::AudioSource>& s, float volume) {
  setVolume(s.get(), volume);
}

// Turns a caller's plain integer into a source, or null when it is out of range, which the helpers
// then ignore. For MenuSounds, 4 (NoMoney) is the last valid index; 5 and -1 both give null.
template <class E, std::size_t N>
engine::AudioSource* at(const std::array<engine::AudioSource*, N>& sources, int index) {
  return isValidIndex<E>(index) ? sources[static_cast<std::size_t>(index)] : nullptr;
}

// Only the sound object's own values: the volume levels wait for the saved progress.
[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  SoundControl::bSettingsMenu = false;
  SoundControl::bPaused = false;
  SoundControl::fSoundLevel = 0.0f;
  SoundControl::fMusicLevel = 0.0f;
});

}  // namespace

// Leaves out playerPrefsData and bikeAccel: a copy looks up the store for itself, in start() or on
// the first prefs() call.
SoundControl::SoundControl(const SoundControl& other)
    : Behaviour(other),
      soundSlider(other.soundSlider),
      musicSlider(other.musicSlider),
      menuBGM(other.menuBGM),
      gameBGM(other.gameBGM),
      menuSounds(other.menuSounds),
      otherSounds(other.otherSounds),
      bikeSounds(other.bikeSounds) {}

void SoundControl::remapReferences(const engine::CloneMap& map) {
  map.remap(playerPrefsData);
  map.remap(soundSlider);
  map.remap(musicSlider);
  map.remap(menuBGM);
  map.remap(gameBGM);
  map.remap(menuSounds);
  map.remap(otherSounds);
  map.remap(bikeSounds);
}

engine::AudioSource* SoundControl::menuSound(MenuSounds s) const {
  return at<MenuSounds>(menuSounds, enumIndex(s));
}
engine::AudioSource* SoundControl::otherSound(OtherSounds s) const {
  return at<OtherSounds>(otherSounds, enumIndex(s));
}
engine::AudioSource* SoundControl::bikeSound(BikeSounds s) const {
  return at<BikeSounds>(bikeSounds, enumIndex(s));
}

// Looks the store up again as long as the reference is empty, and returns null when no object
// tagged "Cake" carries one, so callers test the result. The reference holds a Component, hence
// the dynamic_cast in each direction between it and the ProgressStore interface.
ProgressStore* SoundControl::prefs() {
  if (!playerPrefsData)
    if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
      playerPrefsData = dynamic_cast<engine::Component*>(cake->getComponent<ProgressStore>());
  return dynamic_cast<ProgressStore*>(playerPrefsData.get());
}

// The Sound rank runs both handlers after the class-wide, level-state and menu listeners of the
// same announcement.
void SoundControl::awake() {
  RunEvents& events = RunEvents::of(world());
  events.crashed.listen(*this, Listener::Sound, [this](const Crash&) { bikeCrashed(); });
  events.levelEnded.listen(*this, Listener::Sound, [this] { levelEnded(); });
}

void SoundControl::bikeCrashed() {
  setVolume(otherSound(OtherSounds::Crash), fSoundLevel);
  Play_OtherSounds(enumIndex(OtherSounds::Crash));
  stop(bikeSound(BikeSounds::BikeMove));
  stop(bikeSound(BikeSounds::BikeLeave));
  stop(bikeSound(BikeSounds::BikeIdle));
}

void SoundControl::levelEnded() {
  setVolume(otherSound(OtherSounds::Cheer), fSoundLevel);
  Play_OtherSounds(enumIndex(OtherSounds::Cheer));
  stop(bikeSound(BikeSounds::BikeIdle));
  stop(bikeSound(BikeSounds::BikeLeave));
  stop(bikeSound(BikeSounds::Brake));
}

void SoundControl::start() {
  if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
    if (auto* found = cake->getComponent<ProgressStore>())
      playerPrefsData = dynamic_cast<engine::Component*>(found);
  // The store has loaded the levels into the class-wide fields by now. The sliders take them
  // without calling back: the two slider changes below apply them once, in a fixed order.
  if (soundSlider) soundSlider->setValueWithoutNotify(fSoundLevel);
  // Both sliders must hold the loaded levels before the two calls below, which read the sliders
  // back and store what they find; otherwise the saved levels would be replaced by the sliders'
  // scene values.
  if (musicSlider) musicSlider->setValueWithoutNotify(fMusicLevel);
  MusicSliderChange();
  SoundSliderChange();
  play(menuBGM);
  // Has to follow MusicSliderChange(), which sets the menu track to the undivided level. The
  // divided volume lasts until ResetMenuMusicVolume() or the next music change.
  setVolume(menuBGM, fMusicLevel / kQuietMusicDivisor);
}

void SoundControl::MusicSliderChange() {
  if (musicSlider) fMusicLevel = musicSlider->value();
  SetMusicVolume();
  if (ProgressStore* p = prefs()) p->SetMusicLevel(fMusicLevel);
}

void SoundControl::SoundSliderChange() {
  if (soundSlider) fSoundLevel = soundSlider->value();
  SetSoundVolume();
  if (ProgressStore* p = prefs()) p->SetSoundLevel(fSoundLevel);
}

// Sets both tracks, whichever is playing, so that switching between menu and game music needs no
// volume change.
void SoundControl::SetMusicVolume() {
  setVolume(menuBGM, fMusicLevel);
  setVolume(gameBGM, fMusicLevel);
  if (ProgressStore* p = prefs()) p->SetMusicLevel(fMusicLevel);
}

void SoundControl::SetSoundVolume() {
  for (auto* s : menuSounds) setVolume(s, fSoundLevel);
  for (auto* s : otherSounds) setVolume(s, fSoundLevel);
  for (auto* s : bikeSounds) setVolume(s, fSoundLevel);
  // These three sources have their own divisors and must come after the loops, which would
  // otherwise overwrite them with the plain level.
  setVolume(otherSound(OtherSounds::StarCollect), fSoundLevel / kStarCollectDivisor);
  setVolume(menuSound(MenuSounds::Tap), fSoundLevel / kTapDivisor);
  setVolume(bikeSound(BikeSounds::Brake), fSoundLevel / kBrakeDivisor);
  // On the settings screen each change is heard at the new level.
  if (bSettingsMenu) play(menuSound(MenuSounds::Tap));
  if (ProgressStore* p = prefs()) p->SetSoundLevel(fSoundLevel);
}

void SoundControl::Play_Music_Menu() {
  play(menuBGM);
  stop(gameBGM);
}

// Ends the divided volume that start() gave the menu track; Play_Music_Menu() leaves the volume as
// it is.
void SoundControl::ResetMenuMusicVolume() {
  setVolume(menuBGM, fMusicLevel);
}

void SoundControl::Play_Music_Game() {
  stop(menuBGM);
  play(gameBGM);
}

void SoundControl::Stop_Music_Game() {
  stop(gameBGM);
}

void SoundControl::StopAllMusic() {
  stop(menuBGM);
  stop(gameBGM);
}

void SoundControl::Play_MenuSound(int index) {
  play(at<MenuSounds>(menuSounds, index));
}

void SoundControl::Play_OtherSounds(int index) {
  play(at<OtherSounds>(otherSounds, index));
}

// A call while the clip is still playing is ignored, so rapid repeats do not restart it.
void SoundControl::Play_Bones() {
  engine::AudioSource* bones = otherSound(OtherSounds::Bones);
  if (!playing(bones)) play(bones);
}

// Can be called repeatedly without restarting a sound in progress. After a crash nothing new
// starts here, though Stop_BikeSounds() still works.
void SoundControl::Play_BikeSounds(int index) {
  engine::AudioSource* s = at<BikeSounds>(bikeSounds, index);
  if (!playing(s) && !shared::MotorcycleController::crashed) play(s);
}

void SoundControl::Stop_MenuSound(int index) {
  stop(at<MenuSounds>(menuSounds, index));
}

void SoundControl::Stop_OtherSounds(int index) {
  stop(at<OtherSounds>(otherSounds, index));
}

void SoundControl::Stop_BikeSounds(int index) {
  stop(at<BikeSounds>(bikeSounds, index));
}

void SoundControl::StopAllSounds() {
  for (auto* s : menuSounds) stop(s);
  for (auto* s : otherSounds) stop(s);
  for (auto* s : bikeSounds) stop(s);
}

void SoundControl::Play_BikeStart() {
  if (shared::MotorcycleController::crashed) return;
  play(bikeSound(BikeSounds::BikeStart));
  startRoutine(BikeStarted());
}

// Waits for the start sound to end before the idle takes over. A pause prolongs the wait even if
// the start sound is no longer playing, so the idle does not begin under a menu; a crash during
// the wait cancels it.
engine::Routine SoundControl::BikeStarted() {
  while (playing(bikeSound(BikeSounds::BikeStart)) || bPaused) co_await engine::endOfFrame();
  if (!shared::MotorcycleController::crashed && !bPaused) play(bikeSound(BikeSounds::BikeIdle));
}

void SoundControl::Play_BikeMove() {
  engine::AudioSource* move = bikeSound(BikeSounds::BikeMove);
  if (!playing(move) && !shared::MotorcycleController::crashed) play(move);
  stop(bikeSound(BikeSounds::BikeLeave));
  stop(bikeSound(BikeSounds::BikeIdle));
  bikeAccel = true;
}

// Made to be called repeatedly while the throttle is off. After Play_BikeMove(), the first call
// plays BikeLeave, stops BikeMove and clears bikeAccel; further calls do nothing audible while
// BikeLeave lasts; once it has ended, the next call starts BikeIdle, unless play is paused or the
// bike has crashed.
void SoundControl::Play_BikeLeave() {
  engine::AudioSource* leave = bikeSound(BikeSounds::BikeLeave);
  if (!playing(leave) && !shared::MotorcycleController::crashed) {
    if (bikeAccel) {
      play(leave);
    } else {
      engine::AudioSource* idle = bikeSound(BikeSounds::BikeIdle);
      if (!playing(idle) && !bPaused) play(idle);
    }
  }
  stop(bikeSound(BikeSounds::BikeMove));
  // Cleared on every call, so BikeLeave plays once per acceleration; left set, it would start
  // again each time it ended and the idle would not be reached.
  bikeAccel = false;
}

}  // namespace game
