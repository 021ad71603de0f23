// The GL driver (Mesa's software rasteriser, LLVM, X11) keeps allocations for the life of the
// process and unloads itself at exit, which a leak checker reports as our leaks with no name to
// filter on. Pin the driver libraries so their frames keep their names, and ignore what they own;
// leaks in the game's own code are still reported.
#include <dlfcn.h>

#include <initializer_list>

namespace {
struct PinDriverLibraries {
  PinDriverLibraries() {
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgallium_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libLLVM-15.so.1",
                            "libX11.so.6", "libxcb.so.1", "libdbus-1.so.3"})
      dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
} pinDriverLibraries;
}  // namespace

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libglapi\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libdbus\n";
}
