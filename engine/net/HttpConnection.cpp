/*
 * Finds the network module on disk, opens it once and makes each connection through the function
 * it exports. The first connectHttp() call does the search; its outcome, function or error text,
 * is kept for later calls, so a failed load is not tried again. Under Emscripten connectHttp()
 * just fails with a message.
 */
#include "engine/net/HttpConnection.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#endif

#include "engine/net/module/HttpModule.h"

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

struct LoadedModule {
  HttpConnectFunction connect = nullptr;
  std::string error;
};

// Beside the program first (a game moved as a whole), then where the build put it.
std::vector<std::filesystem::path> modulePlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) places.push_back(self.parent_path() / kHttpModuleFile);
#ifdef TY_HTTP_MODULE_PATH
  places.emplace_back(TY_HTTP_MODULE_PATH);
#endif
  return places;
}

const LoadedModule& loadedModule() {
  static LoadedModule module;
  static std::once_flag once;
  std::call_once(once, [] {
    std::string tried;
    for (const auto& place : modulePlaces()) {
      std::error_code ec;
      // A place without the file adds nothing to tried, so an empty tried at the end means the
      // file was found nowhere.
      if (!std::filesystem::exists(place, ec)) continue;
      // RTLD_NOW resolves the module's functions here, so a missing one shows up as a failed load
      // that moves on to the next place, not as a crash at first use.
      void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) {
        const char* why = dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : place.string());
        continue;
      }
      // The module stays loaded for the rest of the run.
      if (auto* connect =
              reinterpret_cast<HttpConnectFunction>(dlsym(handle, kHttpConnectSymbol))) {
        module.connect = connect;
        return;
      }
      tried += (tried.empty() ? "" : "; ") + place.string() + " has no " + kHttpConnectSymbol;
    }
    module.error = "the game's network module (" + std::string(kHttpModuleFile) +
                   ") cannot be loaded" + (tried.empty() ? ": it is missing" : ": " + tried);
  });
  return module;
}

}  // namespace

std::unique_ptr<HttpConnection> connectHttp(const std::string& url, std::string& error) {
  const LoadedModule& module = loadedModule();
  if (!module.connect) {
    error = module.error;
    return nullptr;
  }
  // The module returns a bare pointer the caller owns; wrapping it at once passes that ownership
  // on.
  return std::unique_ptr<HttpConnection>(module.connect(url.c_str()));
}

#else  // __EMSCRIPTEN__

std::unique_ptr<HttpConnection> connectHttp(const std::string&, std::string& error) {
  error = "a page has no sockets of its own";
  return nullptr;
}

#endif

}  // namespace engine
