#pragma once
// Plays named clips on an object's child transforms. One clip plays at a time: play(name)
// replaces it (crossFade blends into it from the current pose). Evaluated by the AnimationSystem
// in the late phase on scaled game time, so it freezes while the game is paused. Owns its clip
// states (speed, time); the clips themselves are shared and survive copies from templates.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animation : public Component {
 public:
  ENGINE_CLONEABLE(Animation)
  Animation() = default;
  // Copies the clips and their speeds; nothing is playing in the copy until it is enabled.
  Animation(const Animation& other);

  void addClip(std::shared_ptr<const AnimationClip> clip);
  bool hasClip(std::string_view name) const;
  std::vector<std::string> clipNames() const;

  // Starts the clip from its beginning, replacing the playing one; false for an unknown name.
  bool play(std::string_view name);
  // Like play, but blends from the pose the bones have now into the clip over `seconds`.
  bool crossFade(std::string_view name, float seconds);
  // Stops playing; the bones keep their current pose.
  void stop();
  bool isPlaying() const { return current_ >= 0; }
  bool isPlaying(std::string_view name) const;
  // The playing clip's name, or "".
  std::string_view playingClip() const;
  // Time into the playing clip, in clip seconds (speed applied).
  float time() const { return time_; }

  // Playback speed of a clip for this animation (starts at the clip's own speed).
  void setSpeed(std::string_view name, float speed);
  float speed(std::string_view name) const;

  // Clip that starts when the component is enabled ("" for none).
  std::string playOnEnable;

  // Moves the playing clip on by dt seconds and writes the pose; called by the AnimationSystem.
  void advance(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  struct ClipState {
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
  };
  struct Binding {
    // By index: a clip still being built may grow its track list, which moves the tracks.
    std::size_t track = 0;
    Ref<Transform> target;
    bool resolved = false;
  };
  struct FadePose {
    Ref<Transform> target;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
  };
  int findClip(std::string_view name) const;
  void start(int index, float fadeSeconds);
  void bind();
  void apply(float clipTime);

  std::vector<ClipState> clips_;
  int current_ = -1;
  float time_ = 0;
  std::vector<Binding> bindings_;
  // Tracks of the playing clip when it was bound; more since then: bind again.
  std::size_t boundTracks_ = 0;
  std::vector<FadePose> fadeFrom_;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
};

}  // namespace engine
