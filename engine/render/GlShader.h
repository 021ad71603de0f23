#pragma once
// One linked GL program built from GLSL ES 3.00 sources: the version line is added here ("#version
// 330 core" on the desktop, "#version 300 es" with default precisions for a mobile context), so
// the shader text itself stays in the common subset. Owned by the Renderer; needs its context.
// With a ShaderCache, a program linked once is loaded from the driver's binary next time.
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/ShaderCache.h"

namespace engine {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  // Trades programs with another (a program built again replaces the old one).
  void swap(GlShader& other) noexcept {
    std::swap(program_, other.program_);
    std::swap(loadedFromCache_, other.loadedFromCache_);
    locations_.swap(other.locations_);
  }

  // False with the compiler's log in error. With a cache, the program is loaded from a binary
  // kept there when the driver takes it, and compiled (and its binary kept) otherwise.
  bool build(const std::string& name, const std::string& vertex, const std::string& fragment,
             std::string& error, bool gles = false, const ShaderCache* cache = nullptr);
  // The key a build with these sources files its program under in a cache, for the current
  // context's driver.
  static std::string cacheKey(const std::string& vertex, const std::string& fragment, bool gles);
  // The last build loaded the program from the cache instead of compiling it.
  bool loadedFromCache() const { return loadedFromCache_; }
  void use() const;
  unsigned id() const { return program_; }

  int location(const char* uniform);
  void set(const char* uniform, int v);
  void set(const char* uniform, float v);
  void set(const char* uniform, glm::vec2 v);
  void set(const char* uniform, glm::vec3 v);
  void set(const char* uniform, glm::vec4 v);
  void set(const char* uniform, const glm::mat4& m);

 private:
  bool link(const std::string& name, const std::string& vertex, const std::string& fragment,
            std::string& error, bool keepBinary);
  bool loadBinary(const ShaderCache::Program& binary);

  unsigned program_ = 0;
  bool loadedFromCache_ = false;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
