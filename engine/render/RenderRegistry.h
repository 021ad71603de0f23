#pragma once
// The list of what can be seen: every enabled MeshRenderer, Camera, Light, Glow and
// RenderSettings registers here while it is active. It is a plain system (no GL), so components
// work the same headless; the Renderer reads it when one is installed. The components own their
// entries and remove them when disabled.
#include <algorithm>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class MeshRenderer;
class Camera;
class Light;
class Glow;
class RenderSettings;

class RenderRegistry : public System {
 public:
  template <class T>
  static void add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }

  std::vector<MeshRenderer*> meshRenderers;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Glow*> glows;
  std::vector<RenderSettings*> settings;
};

}  // namespace engine
