/*
 * Creates the sound object and fills SoundControl's music, menu, bike and other slots with
 * pointers to freshly made sources. It also hooks the run events, so that the ride's clips are
 * prepared when rideAhead fires. The returned control is what the screens are later wired to, so
 * this has to run before they are built.
 */
#include "content/scenes/SoundRig.h"

#include <string>

#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace content {
namespace {

// The clip name serves twice, as the child object's name and as the key into the sound library, so
// renaming one renames the other. The returned pointer refers to a component of that child and is
// good only while the child exists.
engine::AudioSource* addSource(engine::World& world, engine::SceneObject& parent,
                               const std::string& clipName, bool loop) {
  engine::SceneObject& o = world.createObject(clipName, &parent);
  auto& source = o.addComponent<engine::AudioSource>(sounds::soundLibrary().find(clipName));
  source.setLoop(loop);
  return &source;
}

}  // namespace

game::SoundControl& buildSoundRig(engine::World& world) {
  using game::BikeSounds;
  using game::MenuSounds;
  using game::OtherSounds;
  engine::SceneObject& sound = world.createObject("Sound");
  sound.setTag(game::Tags::sound);
  auto& control = sound.addComponent<game::SoundControl>();
  // The garage's and the ride's clips are made once the player heads there, not for the first
  // screen.
  game::RunEvents::of(world).rideAhead.listen(
      game::Listener::Sound, [] { sounds::soundLibrary().prepareRideInBackground(); });
  control.menuBGM = addSource(world, sound, "music_menu", true);
  control.gameBGM = addSource(world, sound, "music_ride", true);
  // The explicit auto& return type yields the slot itself, so the calls below can assign to it.
  // Plain auto would return a copy of the pointer.
  auto menu = [&](MenuSounds s) -> auto& {
    return control.menuSounds[game::enumIndex(s)];
  };
  auto other = [&](OtherSounds s) -> auto& {
    return control.otherSounds[game::enumIndex(s)];
  };
  auto bike = [&](BikeSounds s) -> auto& {
    return control.bikeSounds[game::enumIndex(s)];
  };
  menu(MenuSounds::WallBreak) = addSource(world, sound, "wall_break", false);
  menu(MenuSounds::Tap) = addSource(world, sound, "tap", false);
  menu(MenuSounds::Buy) = addSource(world, sound, "buy", false);
  menu(MenuSounds::Select) = addSource(world, sound, "select", false);
  menu(MenuSounds::NoMoney) = addSource(world, sound, "no_money", false);
  other(OtherSounds::Popup) = addSource(world, sound, "popup", false);
  other(OtherSounds::Crash) = addSource(world, sound, "crash", false);
  other(OtherSounds::Cheer) = addSource(world, sound, "cheer", false);
  other(OtherSounds::StarCollect) = addSource(world, sound, "star_pickup", false);
  other(OtherSounds::Bones) = addSource(world, sound, "bone_hit", false);
  bike(BikeSounds::BikeStart) = addSource(world, sound, "motor_start", false);
  // Idle and drive loop, like the two music tracks, because they must last for as long as they are
  // wanted. The remaining clips play through once and end by themselves.
  bike(BikeSounds::BikeIdle) = addSource(world, sound, "motor_idle", true);
  bike(BikeSounds::BikeMove) = addSource(world, sound, "motor_drive", true);
  bike(BikeSounds::Brake) = addSource(world, sound, "brake", false);
  bike(BikeSounds::BikeLeave) = addSource(world, sound, "motor_wind_down", false);
  return control;
}

}  // namespace content
