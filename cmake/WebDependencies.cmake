# The browser build (emcmake): the same targets as Debian's packages give on the desktop, from
# the WebAssembly libraries that scripts/web-deps.sh builds out of Debian's source packages.
# TY_WEB_PREFIXES lists their install folders.
list(APPEND CMAKE_FIND_ROOT_PATH ${TY_WEB_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${TY_WEB_PREFIXES})
# Only those folders: Emscripten's own sysroot has an SDL2 package that asks for its ports.
set(TY_WEB_FIND PATHS ${TY_WEB_PREFIXES} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2 CONFIG REQUIRED ${TY_WEB_FIND})
find_package(freetype CONFIG REQUIRED ${TY_WEB_FIND})
find_package(SDL2_ttf CONFIG REQUIRED ${TY_WEB_FIND})
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
  set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES SDL2_ttf::SDL2_ttf-static)
endif()

find_path(TY_WEB_BULLET_INCLUDE btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
get_filename_component(TY_WEB_BULLET_LIB_DIR "${TY_WEB_BULLET_INCLUDE}/../../lib" ABSOLUTE)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
set_target_properties(PkgConfig::BULLET PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${TY_WEB_BULLET_INCLUDE}"
  INTERFACE_LINK_LIBRARIES
  "${TY_WEB_BULLET_LIB_DIR}/libBulletDynamics.a;${TY_WEB_BULLET_LIB_DIR}/libBulletCollision.a;${TY_WEB_BULLET_LIB_DIR}/libLinearMath.a")

# Header-only libraries: Debian's own headers, seen through a folder that holds nothing else, so
# no other host header can reach the WebAssembly compile.
set(TY_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TY_WEB_HOST_HEADERS})
file(CREATE_LINK /usr/include/glm ${TY_WEB_HOST_HEADERS}/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TY_WEB_HOST_HEADERS})
set(STB_DIR /usr/include/stb)
# The leaderboard client's headers compile here, though the page does not start it (no threads).
file(CREATE_LINK /usr/include/httplib.h ${TY_WEB_HOST_HEADERS}/httplib.h SYMBOLIC)
file(CREATE_LINK /usr/include/nlohmann ${TY_WEB_HOST_HEADERS}/nlohmann SYMBOLIC)
add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
set_target_properties(PkgConfig::HTTPLIB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TY_WEB_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TY_WEB_HOST_HEADERS})

# WebGL 2 is OpenGL ES 3.0: the engine's GL header maps to Emscripten's GLES3 headers.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
set_target_properties(PkgConfig::EPOXY PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/engine/platform/web/include)
# No threads in the page (they would need cross-origin isolation headers from the host).
add_library(Threads::Threads INTERFACE IMPORTED)
# Clang 14 takes the coroutine shim (engine/platform/web/include/coroutine) with a warning.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The C library's float functions as the desktop's glibc computes them (docs/web.md): every
# object and library of the game finds sinf, atan2f, ... here before Emscripten's own.
unset(TY_WEB_FLOAT_MATH CACHE)  # the prefix changes with its version
find_library(TY_WEB_FLOAT_MATH glibc-float-math PATHS ${TY_WEB_PREFIXES} PATH_SUFFIXES lib
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
