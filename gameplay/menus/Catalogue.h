#pragma once
// Every text a player reads, in English, German, Spanish and French, looked up by its English
// wording. The language follows the system's locale (LC_ALL, LC_MESSAGES, LANG) until the
// player chooses one on the settings screen; the choice is saved at once as "iLanguage" (-1 or
// absent: follow the system, 0 English, 1 German, 2 Spanish, 3 French; anything else reads as
// following the system). Texts not in the catalogue (numbers, money "$ ", times "00:00.00",
// key names) stay as they are. Class-wide: the language in use and a count of its changes, so
// labels know when to read their text again.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace game {

enum class Language { English, German, Spanish, French };

class Catalogue {
 public:
  static constexpr int kLanguages = 4;

  // The text in the language in use; the English itself when the catalogue has no entry.
  static std::string tr(std::string_view english);
  static std::string tr(std::string_view english, Language language);
  static bool has(std::string_view english);
  // A text with blanks: "{1} moved from {2}" in the language in use, each "{n}" filled with the
  // n-th of the parts (given already in that language).
  static std::string format(std::string_view english,
                            std::initializer_list<std::string_view> parts);
  // The texts with blanks asked for that the catalogue lacks (a misspelt one stays English in
  // every language), for the tests.
  static const std::vector<std::string>& missingFormats() { return missingFormats_; }

  static Language current() { return current_; }
  // Changes of language so far; a label compares it with the one it last read.
  static int revision() { return revision_; }
  static void use(Language language);

  // The language of a locale name ("de_DE.UTF-8" is German); English when none matches.
  static Language fromLocale(std::string_view locale);
  static Language systemLanguage();
  // The saved choice, -1 for following the system.
  static int savedChoice(engine::World& world);
  // Saves the choice (-1 follows the system) and uses it at once.
  static void choose(engine::World& world, int choice);
  // Uses the saved choice, or the system's language.
  static void applySaved(engine::World& world);
  // "AUTO (ENGLISH)", "DEUTSCH", ...: what the settings screen shows for a choice.
  static std::string choiceName(int choice);
  // Every English text of the catalogue, in its order (tests).
  static int entryCount();
  static std::string_view entry(int index);

 private:
  static inline Language current_ = Language::English;
  static inline int revision_ = 0;
  static inline std::vector<std::string> missingFormats_;
};

}  // namespace game
