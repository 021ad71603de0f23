/*
 * Matches the showcase options on the command line with the scenes the program can open. Two
 * tables do the work: kOptions knows how to read each option's value out of a CommandLine, and
 * showcases() lists the scenes with the function that builds each one. chosenShowcases joins them
 * on the option's name and hands back the matching rows, whose build functions the caller runs
 * later on its World. A new option therefore needs an entry in both tables.
 */
#include "app/Showcases.h"

#include <algorithm>
#include <charconv>

#include "content/bike/BikeSandbox.h"
#include "content/effects/EffectShowcase.h"
#include "content/level/LevelViewer.h"
#include "content/obstacles/TemplateShow.h"

namespace app {
namespace {

// The parse result is not checked: chosenShowcases only passes on a value that isLevelNumber has
// accepted.
void showLevel(engine::World& world, const std::string& value) {
  int level = 1;
  std::from_chars(value.data(), value.data() + value.size(), level);
  content::registerLevelViewer(world, level);
}

// Same range as the --show-level check in parseCommandLine; the two have to change together.
bool isLevelNumber(std::string_view value) {
  int level = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), level);
  return ec == std::errc() && end == value.data() + value.size() && level >= 1 && level <= 20;
}

void showTemplate(engine::World& world, const std::string& value) {
  content::registerTemplateShow(world, value);
}

void openSandbox(engine::World& world, const std::string& value) {
  content::registerBikeSandbox(world, value);
}

void showEffect(engine::World& world, const std::string& value) {
  content::registerEffectShowcase(world, value);
}

// How each showcase option is read from the command line, and what a value naming none of its
// scenes is told. In the order the options are checked.
struct ShowcaseOption {
  std::string_view option;
  std::string (*value)(const CommandLine& cl);
  // Opening words of the error, which goes on with the quoted value: unknown effect 'smoke'.
  std::string_view unknown;
};

const ShowcaseOption kOptions[] = {
    {"--show-effect", [](const CommandLine& cl) { return cl.showEffect; }, "unknown effect"},
    {"--sandbox", [](const CommandLine& cl) { return cl.sandbox; }, "unknown sandbox"},
    {"--show-template", [](const CommandLine& cl) { return cl.showTemplate; },
     "no obstacle template is named"},
    {"--show-level",
     [](const CommandLine& cl) { return cl.showLevel > 0 ? std::to_string(cl.showLevel) : ""; },
     "no level is numbered"},
};

// An option without an entry gives an empty value, so its rows would never be chosen.
std::string optionValue(const CommandLine& cl, std::string_view option) {
  for (const ShowcaseOption& o : kOptions)
    if (o.option == option) return o.value(cl);
  return {};
}

// With a predicate the name is only a placeholder such as N and is not compared.
bool takes(const Showcase& s, std::string_view value) {
  return s.takes ? s.takes(value) : value == s.name;
}

}  // namespace

const std::vector<Showcase>& showcases() {
  // Built once and const, so the row pointers kept in ShowcaseChoice stay valid.
  static const std::vector<Showcase> table = {
      {"--show-level", "N", "the whole course of level N (1 to 20) from the side", showLevel,
       isLevelNumber, true},
      {"--show-template", "NAME", "one obstacle template alone (Ramp1, Checkpoint, ...)",
       showTemplate, content::isObstacleTemplateName},
      {"--sandbox", "bike", "the bike on a test course", openSandbox},
      {"--sandbox", "bike-demo", "the bike ridden over a ramp by itself", openSandbox},
      {"--sandbox", "bike-poses", "the rider's clips side by side", openSandbox},
      {"--sandbox", "second-rig", "the second bike rig", openSandbox},
      {"--show-effect", "barrel", "a blast barrel going off", showEffect},
      {"--show-effect", "fireworks", "the finish line's fireworks", showEffect},
      {"--show-effect", "ride", "level 1's start", showEffect},
      {"--show-effect", "flythrough", "level 1's fly-through", showEffect},
  };
  return table;
}

std::string showcaseHelp() {
  std::string out =
      "Showcase scenes, opened instead of the game (most with --screenshot FILE; try\n"
      "--size 1920x1080 for a whole level):\n";
  auto asked = [](const Showcase& s) {
    return "  " + std::string(s.option) + " " + std::string(s.name);
  };
  // The longest entry, --show-effect flythrough with its two leading blanks, has 26 characters, so
  // the descriptions start after 28.
  size_t width = 0;
  for (const Showcase& s : showcases()) width = std::max(width, asked(s).size() + 2);
  for (const Showcase& s : showcases()) {
    std::string line = asked(s);
    line.resize(width, ' ');
    out += line + std::string(s.description) + "\n";
  }
  return out;
}

bool chosenShowcases(const CommandLine& cl, std::vector<ShowcaseChoice>& chosen,
                     std::string& error) {
  chosen.clear();
  // The given options are all checked before anything is chosen, so a failure leaves the list
  // empty.
  for (const ShowcaseOption& o : kOptions) {
    const std::string value = o.value(cl);
    if (value.empty()) continue;
    const auto& table = showcases();
    if (std::none_of(table.begin(), table.end(),
                     [&](const Showcase& s) { return s.option == o.option && takes(s, value); })) {
      error = std::string(o.unknown) + " '" + value + "'";
      return false;
    }
  }
  // Walking the table, not the options, gives table order: --sandbox bike with --show-level 3 puts
  // the level first.
  for (const Showcase& s : showcases()) {
    std::string value = optionValue(cl, s.option);
    if (!value.empty() && takes(s, value)) chosen.push_back({&s, std::move(value)});
  }
  return true;
}

}  // namespace app
