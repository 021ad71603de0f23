#pragma once
// The browser build's GL: WebGL 2, which is OpenGL ES 3.0, through Emscripten's GLES3 headers.
// The engine includes <epoxy/gl.h> on the desktop; on the web this folder comes first on the
// include path and answers the few questions the engine asks its GL loader.
#include <GLES3/gl3.h>

#include <cstring>

inline int epoxy_gl_version() {
  return 30;
}
inline bool epoxy_is_desktop_gl() {
  return false;
}
inline bool epoxy_has_gl_extension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* e =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (e && std::strcmp(e, name) == 0) return true;
  }
  return false;
}
