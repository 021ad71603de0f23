/*
 * Translates by a linear search on the English wording, which is therefore the key: changing an
 * English text in the code without changing the table leaves it untranslated. The language in use,
 * its revision and the list of missing formats are shared by the whole class. A saved choice takes
 * effect through choose or applySaved, which both end in use.
 */
#include "menus/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "menus/CatalogueTexts.h"
#include "progress/SaveKeys.h"

namespace game {
namespace {

// In the order of the Language enum, since choiceName indexes it by the enum's value.
constexpr std::array<std::string_view, Catalogue::kLanguages> kLanguageNames = {
    "ENGLISH", "DEUTSCH", "ESPAÑOL", "FRANÇAIS"};

using Entry = CatalogueText;

const Entry* find(std::string_view english) {
  for (const Entry& e : catalogueTexts())
    if (e.en == english) return &e;
  return nullptr;
}

}  // namespace

std::string Catalogue::tr(std::string_view english) {
  return tr(english, current_);
}

std::string Catalogue::tr(std::string_view english, Language language) {
  const Entry* e = find(english);
  if (!e) return std::string(english);
  switch (language) {
    case Language::German:
      return std::string(e->de);
    case Language::Spanish:
      return std::string(e->es);
    case Language::French:
      return std::string(e->fr);
    case Language::English:
      break;
  }
  return std::string(e->en);
}

bool Catalogue::has(std::string_view english) {
  return find(english) != nullptr;
}

std::string Catalogue::format(std::string_view english,
                              std::initializer_list<std::string_view> parts) {
  // Notes each unknown text once, however often it is asked for.
  if (!has(english) &&
      std::find(missingFormats_.begin(), missingFormats_.end(), english) == missingFormats_.end())
    missingFormats_.emplace_back(english);
  const std::string pattern = tr(english);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A blank is exactly three characters, a digit from 1 to 9 in braces. In "Pad: {1}" the brace
    // is at 5 and 5 + 2 is still below the size 8, so part 0 goes in.
    const bool blank = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                       pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    // Ordinary characters get an index past the parts, so they are copied below. So is a blank
    // without a part: "{3}" with two parts stays as written.
    const size_t n = blank ? static_cast<size_t>(pattern[i + 1] - '1') : parts.size();
    if (n < parts.size()) {
      out += *(parts.begin() + n);
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

void Catalogue::use(Language language) {
  // Choosing the language already in use leaves the revision alone, so labels need not read their
  // text again.
  if (language == current_) return;
  current_ = language;
  ++revision_;
}

Language Catalogue::fromLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, 2);
  if (code == "de") return Language::German;
  if (code == "es") return Language::Spanish;
  if (code == "fr") return Language::French;
  return Language::English;
}

Language Catalogue::systemLanguage() {
  // The first of these that is set and names a language ("C" and "POSIX" name none).
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return fromLocale(value);
  }
  return Language::English;
}

int Catalogue::savedChoice(engine::World& world) {
  const int32_t choice = world.system<engine::KeyValueStore>().getInt(SaveKeys::iLanguage, -1);
  // Anything outside 0 to 3 reads as -1, which keeps the cast in applySaved within the enum.
  return choice >= 0 && choice < kLanguages ? choice : -1;
}

void Catalogue::choose(engine::World& world, int choice) {
  if (choice < -1 || choice >= kLanguages) choice = -1;
  auto& store = world.system<engine::KeyValueStore>();
  store.setInt(SaveKeys::iLanguage, choice);
  store.flush();
  applySaved(world);
}

void Catalogue::applySaved(engine::World& world) {
  const int choice = savedChoice(world);
  // The saved number is the enum's value, so reordering Language would change what existing saves
  // mean.
  use(choice < 0 ? systemLanguage() : static_cast<Language>(choice));
}

std::string Catalogue::choiceName(int choice) {
  // Any choice out of range counts as automatic and shows two letters of the system's language, as
  // in "AUTO (EN)". Cutting by bytes works because each name starts with two plain ASCII letters.
  if (choice < 0 || choice >= kLanguages)
    return tr("AUTO") + " (" +
           std::string(kLanguageNames[static_cast<size_t>(systemLanguage())]).substr(0, 2) + ")";
  return std::string(kLanguageNames[static_cast<size_t>(choice)]);
}

int Catalogue::entryCount() {
  return static_cast<int>(catalogueTexts().size());
}

std::string_view Catalogue::entry(int index) {
  return catalogueTexts()[static_cast<size_t>(index)].en;
}

}  // namespace game
