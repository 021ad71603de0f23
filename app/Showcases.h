#pragma once
// The showcase scenes: what a developer opens instead of the game to look at one thing alone
// (an effect, a bike sandbox, an obstacle template, a whole level), usually with --screenshot.
// One table names them all, as a samples browser would; --help lists it, and the command line
// picks from it with the options each row names.
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

struct Showcase {
  std::string_view option;  // "--show-effect"
  // The value that opens it ("barrel"), or for a row that opens a whole family of scenes what
  // the value stands for ("NAME", "N"): then `takes` says which values it opens.
  std::string_view name;
  std::string_view description;  // one line of --help
  // Adds the scene to the World, on top of the game's own scenes unless `withoutGame`.
  void (*build)(engine::World& world, const std::string& value) = nullptr;
  bool (*takes)(std::string_view value) = nullptr;
  // The scene needs none of the game: nothing is registered but the scene itself, and the saved
  // progress is neither read nor written, so the data folder stays free.
  bool withoutGame = false;
};

// Every showcase, in the order their scenes are registered when several are asked for.
const std::vector<Showcase>& showcases();

// The --help section that lists the table.
std::string showcaseHelp();

// One showcase the command line asks for, with the value it was asked with.
struct ShowcaseChoice {
  const Showcase* showcase = nullptr;
  std::string value;
};

// The showcases the command line asks for, in table order. False, with the reason in `error`,
// when a showcase option names none of the table's scenes.
bool chosenShowcases(const CommandLine& cl, std::vector<ShowcaseChoice>& chosen,
                     std::string& error);

}  // namespace app
