#pragma once
// A sound on a scene object: which clip, how loud, whether it loops, and whether it is playing.
// The source owns its play head; the AudioSystem moves it on the game's real clock in the late
// phase of every frame, so a headless run plays exactly like a windowed one and tests can rely
// on it: a non-looping source stops being "playing" once its clip's length has passed on that
// clock. The output device only renders what the play heads already say.
//
// Deactivating the object (or disabling the source) stops it; with playOnAwake set, the source
// plays from the start every time it becomes active and enabled. Copies made from a template get
// the configuration (clip, volume, loop, playOnAwake, pitch) and start out stopped.
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  ENGINE_CLONEABLE(AudioSource)

  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the source.
  void setClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // Playback speed: 1 is the clip as recorded, 2 an octave up and twice as short. Clamped to
  // kMinPitch..kMaxPitch.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  // Plays from the start of the clip, also when already playing. Does nothing without a clip or
  // while the source is not active and enabled.
  void play();
  // Stops and rewinds; stopping a source that is not playing does nothing.
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip of the play head.
  float time() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  // Moves the play head by seconds of real time; a non-looping source stops at the clip's end.
  void advance(double seconds);

  // configuration
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  // runtime state, never copied
  bool playing_ = false;
  double position_ = 0;  // in clip frames
  bool registered_ = false;
};

}  // namespace engine
