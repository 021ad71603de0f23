#include "engine/render/GlShader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

GLuint compile(GLenum type, const std::string& source, std::string& log) {
  GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetShaderInfoLog(s, sizeof(buf) - 1, nullptr, buf);
    log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::build(const std::string& name, const std::string& vertex,
                     const std::string& fragment, std::string& error, bool gles) {
  const std::string header = gles
                                 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                   "precision highp sampler2DShadow;\n"
                                 : "#version 330 core\n";
  std::string log;
  GLuint vs = compile(GL_VERTEX_SHADER, header + vertex, log);
  if (!vs) {
    error = name + " vertex shader: " + log;
    return false;
  }
  GLuint fs = compile(GL_FRAGMENT_SHADER, header + fragment, log);
  if (!fs) {
    glDeleteShader(vs);
    error = name + " fragment shader: " + log;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetProgramInfoLog(program_, sizeof(buf) - 1, nullptr, buf);
    error = name + " link: " + buf;
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

void GlShader::use() const {
  glUseProgram(program_);
}

int GlShader::location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const int loc = glGetUniformLocation(program_, uniform);
  locations_.emplace(uniform, loc);
  return loc;
}

void GlShader::set(const char* u, int v) {
  glUniform1i(location(u), v);
}
void GlShader::set(const char* u, float v) {
  glUniform1f(location(u), v);
}
void GlShader::set(const char* u, glm::vec2 v) {
  glUniform2fv(location(u), 1, glm::value_ptr(v));
}
void GlShader::set(const char* u, glm::vec3 v) {
  glUniform3fv(location(u), 1, glm::value_ptr(v));
}
void GlShader::set(const char* u, glm::vec4 v) {
  glUniform4fv(location(u), 1, glm::value_ptr(v));
}
void GlShader::set(const char* u, const glm::mat4& m) {
  glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
