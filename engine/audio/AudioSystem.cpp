/*
 * Each late update drops sources that are gone or inactive, mixes the elapsed time from the
 * present play heads, and only then advances those heads. The mix goes to captured_ while
 * capturing, otherwise to the SDL queue if a device is open. Opening is tried once and not
 * repeated until output is switched off and on again. Play heads follow the clock whether or not
 * anything was mixed.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// SDL reports the queue in bytes; dividing by this turns them into frames of interleaved float
// samples.
constexpr std::size_t kBytesPerFrame = sizeof(float) * AudioMixer::kChannels;
std::size_t framesFor(double seconds) {
  return static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
}
}  // namespace

AudioSystem::~AudioSystem() {
  closeDevice();
}

void AudioSystem::setOutputEnabled(bool enabled) {
  outputEnabled_ = enabled;
  if (!enabled) {
    closeDevice();
    // Forgetting the attempt lets a later enable open a device again, even if the last try failed.
    openTried_ = false;
  }
}

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSystem::startCapture() {
  capturing_ = true;
  // Drops the fraction left from earlier frames. Samples already captured stay until
  // clearCaptured().
  frameRemainder_ = 0;
}

double AudioSystem::queuedSeconds() const {
  if (!device_) return 0;
  return static_cast<double>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame) /
         AudioClip::kSampleRate;
}

void AudioSystem::addSource(AudioSource& source) {
  sources_.emplace_back(&source);
}

std::size_t AudioSystem::activeSourceCount() const {
  return static_cast<std::size_t>(std::count_if(sources_.begin(), sources_.end(), [](auto& r) {
    // The list can hold freed or disabled sources until the next pruning, so both are checked
    // here.
    return r.get() && r->isActiveAndEnabled();
  }));
}

void AudioSystem::openDevice() {
  // Set before the attempt, so a failure is not retried and logged again each frame.
  openTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("no sound: ") + SDL_GetError() + "; running silent");
    return;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 512;
  want.callback = nullptr;  // we queue from the main thread
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our format to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    logWarning(std::string("no sound: ") + SDL_GetError() + "; running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The subsystem was just released here; with the flag still set, closeDevice() would release
    // it a second time.
    subsystemStarted_ = false;
    return;
  }
  // SDL opens devices paused; without this the queue would fill and never play.
  SDL_PauseAudioDevice(device_, 0);
}

void AudioSystem::closeDevice() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

void AudioSystem::pruneSources() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    if (!s) return true;
    if (s->isActiveAndEnabled()) return false;
    // Otherwise onEnable() would take the source for listed and it would stay silent after being
    // enabled again.
    s->registered_ = false;  // it registers again when enabled again
    return true;
  });
}

void AudioSystem::render(std::size_t lead, std::size_t frames) {
  voices_.clear();
  for (const Ref<AudioSource>& r : sources_) {
    const AudioSource* s = r.get();
    if (!s || !s->playing_ || !s->clip_) continue;
    // The voice borrows a raw clip pointer; the source's shared_ptr keeps the clip alive during
    // the mix.
    voices_.push_back(
        MixVoice{s->clip_.get(), s->position_, s->pitch_, s->volume_ * masterVolume_, s->loop_});
  }
  // Zero filling makes the lead silent, since the mixer is handed just the part after it.
  buffer_.assign((lead + frames) * AudioMixer::kChannels, 0.0f);
  mixer_.mix(voices_, std::span<float>(buffer_).subspan(lead * AudioMixer::kChannels));
}

AudioSystem::QueuePlan AudioSystem::planQueue(std::size_t queued, std::size_t frames) {
  const std::size_t target = framesFor(kQueueTarget);
  const std::size_t most = framesFor(kQueueMax);
  // Nearly drained (the first frame, or after a hitch): top the queue up with silence so the
  // device has its margin again. Overfull (a long frame): queue only up to the target, so the
  // queue settles back there instead of brushing its limit every frame; the play heads keep to
  // the clock all the same.
  QueuePlan plan{0, frames};
  // In milliseconds, with a target of 80 and a limit of 100: an empty queue and a 16 ms frame give
  // 64 of silence plus 16 of sound. With 70 queued, a 40 ms frame would reach 110, so 10 are
  // mixed; with 90 queued, a 16 ms frame mixes none. The comparisons also keep the unsigned
  // subtractions from wrapping.
  if (queued < target / 4 && queued + frames < target) plan.lead = target - queued - frames;
  if (queued + plan.lead + frames > most)
    plan.frames = target > queued + plan.lead ? target - queued - plan.lead : 0;
  return plan;
}

void AudioSystem::queueToDevice(std::size_t frames) {
  const QueuePlan plan = planQueue(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame, frames);
  if (plan.lead + plan.frames == 0) return;
  render(plan.lead, plan.frames);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

void AudioSystem::onLateUpdate(World& world) {
  double dt = world.time().unscaledDeltaTime();
  // A negative or non-finite time must not reach the cast to an unsigned frame count or the play
  // heads.
  if (!std::isfinite(dt) || dt < 0) dt = 0;

  pruneSources();
  if (!openTried_ && outputEnabled_ && !world.headless()) openDevice();

  if (capturing_ || device_) {
    frameRemainder_ += dt * AudioClip::kSampleRate;
    const double whole = std::floor(frameRemainder_);
    // The fraction carries over: 800.5 frames mix 800 now and leave 0.5 for the next frame, so
    // rounding does not add up to drift.
    frameRemainder_ -= whole;
    const auto frames = static_cast<std::size_t>(whole);
    if (capturing_) {
      render(0, frames);
      captured_.insert(captured_.end(), buffer_.begin(), buffer_.end());
    } else {
      queueToDevice(frames);
    }
  }

  // Comes after mixing, because render() starts from where the heads stood before this frame's
  // time passed.
  for (const Ref<AudioSource>& r : sources_)
    if (AudioSource* s = r.get()) s->advance(dt);
}

}  // namespace engine
