// The bare window frame_bench compares the game with: an SDL2 window with an OpenGL 3.3 core
// context that clears and swaps, nothing else. Modes (one per run, figures on stdout):
//   fps SECONDS      clear and swap as fast as it goes
//   idle SECONDS     clear and swap 60 times a second, sleeping between frames; CPU use
//   launch T0_NS     time from T0 (CLOCK_MONOTONIC, ns) to the first frame swapped, then exit
// A third argument "triangle" also draws one triangle with one small shader program every frame:
// the least any program that draws something pays the GL driver (compiler, shader variants).
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) return false;
  return true;
}

GLuint shader(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// A triangle from the vertex id, in a flat colour.
GLuint triangleProgram() {
  GLuint p = glCreateProgram();
  GLuint vs = shader(GL_VERTEX_SHADER,
                     "#version 330 core\n"
                     "void main() { gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) - "
                     "0.5, 0.0, 1.0); }\n");
  GLuint fs = shader(GL_FRAGMENT_SHADER,
                     "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0, 0.6, 0.1, "
                     "1.0); }\n");
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "fps";
  const double arg = argc > 2 ? std::atof(argv[2]) : 5.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "frame_bench_bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                   720, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
  if (!gl) {
    std::fprintf(stderr, "frame_bench_bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  const bool triangle = argc > 3 && std::string(argv[3]) == "triangle";
  GLuint vao = 0;
  if (triangle) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glUseProgram(triangleProgram());
  }
  auto frame = [&] {
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (triangle) glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(w);
  };
  if (mode == "launch") {
    frame();
    glFinish();
    std::printf("first_frame_ms %.2f\n", monotonicMs() - arg / 1e6);
  } else if (mode == "idle") {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(16667);
    auto next = Clock::now();
    const double t0 = monotonicMs(), c0 = cpuSeconds();
    while (monotonicMs() - t0 < arg * 1000 && pump()) {
      frame();
      next += period;
      std::this_thread::sleep_until(next);
    }
    std::printf("cpu_percent %.2f\n", (cpuSeconds() - c0) / ((monotonicMs() - t0) / 1000) * 100);
  } else {
    const double t0 = monotonicMs();
    long frames = 0;
    while (monotonicMs() - t0 < arg * 1000 && pump()) {
      frame();
      ++frames;
    }
    glFinish();
    const double ms = monotonicMs() - t0;
    std::printf("fps %.2f\nframe_ms %.3f\n", frames / (ms / 1000), ms / frames);
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
