#pragma once
// Named values that scripts and tests can read from a running game ("menuState", "level",
// "totalMoney", ...). The game registers readers; each returns the value as a JSON text (a
// number, true/false or a quoted string). Owned by the World as a system
// (world.system<DebugValues>()).
//
// Readers are called at the moment a script reads them, so they should look their object up
// then (by tag or path) rather than keep a pointer that a scene change may leave dangling; a
// reader whose object is gone returns "null".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/System.h"

namespace engine {

std::string jsonString(const std::string& text);
std::string jsonNumber(double value);

class DebugValues : public System {
 public:
  using Reader = std::function<std::string()>;
  // A reader that already returns JSON text. Registering a name again replaces its reader.
  void add(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }

  // Typed helpers: the reader returns the plain value and the JSON text is made here. An
  // empty optional reads as null (the object behind the value is not there).
  void addInt(std::string name, std::function<std::optional<int64_t>()> reader) {
    add(std::move(name), [r = std::move(reader)] {
      const auto v = r();
      return v ? std::to_string(*v) : std::string("null");
    });
  }
  void addNumber(std::string name, std::function<std::optional<double>()> reader) {
    add(std::move(name), [r = std::move(reader)] {
      const auto v = r();
      return v ? jsonNumber(*v) : std::string("null");
    });
  }
  void addFlag(std::string name, std::function<std::optional<bool>()> reader) {
    add(std::move(name), [r = std::move(reader)] {
      const auto v = r();
      return v ? std::string(*v ? "true" : "false") : std::string("null");
    });
  }
  void addText(std::string name, std::function<std::optional<std::string>()> reader) {
    add(std::move(name), [r = std::move(reader)] {
      const auto v = r();
      return v ? jsonString(*v) : std::string("null");
    });
  }

  std::optional<std::string> read(const std::string& name) const {
    auto it = readers_.find(name);
    if (it == readers_.end()) return std::nullopt;
    return it->second();
  }
  const std::map<std::string, Reader>& all() const { return readers_; }

 private:
  std::map<std::string, Reader> readers_;
};

}  // namespace engine
