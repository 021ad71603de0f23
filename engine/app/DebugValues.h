#pragma once
// Named values that scripts and tests can read from a running game ("money", "level", ...).
// The game registers readers; each returns the value as a JSON text (a number, true/false or a
// quoted string). Owned by the World as a system.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/System.h"

namespace engine {

class DebugValues : public System {
 public:
  using Reader = std::function<std::string()>;
  void add(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }
  std::optional<std::string> read(const std::string& name) const {
    auto it = readers_.find(name);
    if (it == readers_.end()) return std::nullopt;
    return it->second();
  }
  const std::map<std::string, Reader>& all() const { return readers_; }

 private:
  std::map<std::string, Reader> readers_;
};

std::string jsonString(const std::string& text);
std::string jsonNumber(double value);

}  // namespace engine
