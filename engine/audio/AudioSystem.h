#pragma once
// The runtime's sound service (world.system<AudioSystem>()). Every frame, in the late phase, it
// moves the play heads of the active audio sources on the real clock and, when an output device
// is open, mixes what they played during that time and queues it on the device. All of it runs
// on the main thread: samples go out through a queue (no audio callback), so nothing needs a
// lock. Owns the device, the mixer and the list of sources that have been enabled; the sources
// own their own play state.
//
// The device is opened on the first late phase of a world that is not headless, unless output
// was switched off. When it does not open (no sound card, a driver that fails) the game says so
// once on stderr and runs silent; the play heads move all the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;

class AudioSystem : public System {
 public:
  // Seconds of sound kept queued ahead of the device: enough to ride out a slow frame, little
  // enough that a button's tap still feels immediate.
  static constexpr double kQueueTarget = 0.08;
  static constexpr double kQueueMax = 0.1;

  AudioSystem() = default;
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Audio clocks run after every other late step, so sources played anywhere in the frame are
  // heard from this frame on.
  int order() const override { return 1000; }
  void onLateUpdate(World& world) override;

  // false keeps the game silent without opening a device (and closes one that is open).
  void setOutputEnabled(bool enabled);
  bool outputEnabled() const { return outputEnabled_; }
  bool deviceOpen() const { return device_ != 0; }
  // Seconds of sound waiting on the device (0 without one).
  double queuedSeconds() const;

  // Overall gain applied before the limiter, clamped to 0..1.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  float limiterGain() const { return mixer_.limiterGain(); }

  // Mixes into memory instead of the device, also headless: the interleaved stereo samples of
  // every frame from now on, for tests and for measuring the mix.
  void startCapture();
  void stopCapture() { capturing_ = false; }
  bool capturing() const { return capturing_; }
  const std::vector<float>& captured() const { return captured_; }
  void clearCaptured() { captured_.clear(); }

  // How much to queue on a device holding `queued` frames, for a frame that lasted `frames`:
  // leading silence (after the queue ran dry) and the frames of sound to mix.
  struct QueuePlan {
    std::size_t lead = 0;
    std::size_t frames = 0;
  };
  static QueuePlan planQueue(std::size_t queued, std::size_t frames);

  // Called by AudioSource when it becomes active and enabled.
  void addSource(AudioSource& source);
  // Sources active and enabled right now.
  std::size_t activeSourceCount() const;

 private:
  void openDevice();
  void closeDevice();
  void pruneSources();
  // Mixes frames of the playing sources, from their present play heads, after lead frames of
  // silence, into buffer_.
  void render(std::size_t lead, std::size_t frames);
  void queueToDevice(std::size_t framesOfThisFrame);

  std::vector<Ref<AudioSource>> sources_;
  AudioMixer mixer_;
  std::vector<MixVoice> voices_;
  std::vector<float> buffer_;
  std::vector<float> captured_;
  double frameRemainder_ = 0;
  float masterVolume_ = 1.0f;
  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  bool openTried_ = false;
  bool outputEnabled_ = true;
  bool capturing_ = false;
};

}  // namespace engine
