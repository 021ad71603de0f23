/*
 * Builds a GL program from GLSL text or a stored driver binary, then sets its uniforms by name.
 * build() drops the old program and its remembered locations, tries loadBinary() when a usable
 * cache is given, and otherwise goes through link() and stores the resulting binary. program_ is 0
 * whenever a build has failed, which is what the destructor and the next build() test. The set()
 * overloads write to whichever program GL has in use, so use() has to come before them.
 */
#include "engine/render/GlShader.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Returns 0 on failure with the driver's message in log; on success the caller owns the shader and
// has to delete it.
GLuint compile(GLenum type, const std::string& source, std::string& log) {
  GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    // A message longer than the buffer is cut to fit and stays terminated.
    glGetShaderInfoLog(s, sizeof(buf) - 1, nullptr, buf);
    log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Program binaries are core from GL 4.1 and GL ES 3.0, and an extension on GL 3.3; a driver may
// still offer no format at all.
bool programBinariesAvailable() {
  // epoxy gives the version as major * 10 + minor: a 3.3 context reports 33 and needs the
  // extension, 4.1 reports 41 and passes, and an ES context skips this test.
  if (epoxy_is_desktop_gl() && epoxy_gl_version() < 41 &&
      !epoxy_has_gl_extension("GL_ARB_get_program_binary"))
    return false;
  // Stays 0 if the query fails, which counts as no support.
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

// GLSL wants #version ahead of everything but blanks and comments, so this goes in front of the
// source. ES fragment shaders have no default precision for float, and sampler2DShadow has none in
// either stage, hence the extra lines.
std::string versionHeader(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                "precision highp sampler2DShadow;\n"
              : "#version 330 core\n";
}

// glGetString can return null, and building a std::string from null is undefined, so that case
// becomes an empty string.
std::string glString(GLenum which) {
  const GLubyte* s = glGetString(which);
  return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

// The driver strings are part of the key because a binary is only good for the driver that made
// it: after a driver update the key differs and the program is compiled afresh. The headers keep
// desktop and ES builds of the same source apart.
std::string GlShader::cacheKey(const std::string& vertex, const std::string& fragment, bool gles) {
  return ShaderCache::keyFor(
      glString(GL_VENDOR) + "|" + glString(GL_RENDERER) + "|" + glString(GL_VERSION),
      versionHeader(gles) + vertex, versionHeader(gles) + fragment);
}

bool GlShader::build(const std::string& name, const std::string& vertex,
                     const std::string& fragment, std::string& error, bool gles,
                     const ShaderCache* cache) {
  const std::string header = versionHeader(gles);
  loadedFromCache_ = false;
  // The old program goes first, so a failed build leaves id 0 and not the previous shader.
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  // Locations belong to one linked program; kept across a rebuild they could point at other
  // uniforms.
  locations_.clear();
  const bool cached = cache && cache->enabled() && programBinariesAvailable();
  const std::string key = cached ? cacheKey(vertex, fragment, gles) : std::string();
  if (cached) {
    // A missing entry and a binary the driver refuses both fall through to the compile below.
    if (auto binary = cache->load(name, key); binary && loadBinary(*binary)) {
      loadedFromCache_ = true;
      return true;
    }
  }
  if (!link(name, header + vertex, header + fragment, error, cached)) return false;
  if (cached) {
    GLint length = 0;
    glGetProgramiv(program_, GL_PROGRAM_BINARY_LENGTH, &length);
    ShaderCache::Program binary;
    binary.bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    GLsizei written = 0;
    GLenum format = 0;
    if (length > 0) {
      glGetProgramBinary(program_, length, &written, &format, binary.bytes.data());
      // The driver may write fewer bytes than it announced, so the buffer is trimmed to what is
      // real before it is stored.
      binary.bytes.resize(static_cast<std::size_t>(std::max(written, 0)));
      binary.format = format;
      // A cache that cannot be written only costs the next launch a compile.
      cache->store(name, key, binary);
    }
  }
  return true;
}

bool GlShader::loadBinary(const ShaderCache::Program& binary) {
  program_ = glCreateProgram();
  glProgramBinary(program_, binary.format, binary.bytes.data(),
                  static_cast<GLsizei>(binary.bytes.size()));
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  // A refused binary (another driver build, a damaged file) leaves an error to clear.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (ok) return true;
  // Back to 0, so that link() can create its own program without leaking this one.
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

bool GlShader::link(const std::string& name, const std::string& vertex, const std::string& fragment,
                    std::string& error, bool keepBinary) {
  std::string log;
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, log);
  if (!vs) {
    error = name + " vertex shader: " + log;
    return false;
  }
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, log);
  if (!fs) {
    // No program holds the vertex shader yet, so it has to be freed by hand here.
    glDeleteShader(vs);
    error = name + " fragment shader: " + log;
    return false;
  }
  program_ = glCreateProgram();
  // The hint only takes effect at the next link, so it must be set before glLinkProgram.
  if (keepBinary) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Deleting an attached shader only marks it; GL frees it together with the program, so this is
  // right whether or not the link succeeded.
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

// Asks GL once per name and remembers the answer, including -1 for a uniform that is absent or was
// optimised away. glUniform calls ignore -1, so setting such a uniform does nothing.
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
  // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
