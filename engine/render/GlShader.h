#pragma once
// One linked GL program built from GLSL ES 3.00 sources: the version line is added here ("#version
// 330 core" on the desktop, "#version 300 es" with default precisions for a mobile context), so
// the shader text itself stays in the common subset. Owned by the Renderer; needs its context.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // False with the compiler's log in error.
  bool build(const std::string& name, const std::string& vertex, const std::string& fragment,
             std::string& error, bool gles = false);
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
  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
