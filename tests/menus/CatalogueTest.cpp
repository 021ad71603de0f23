// The catalogue itself: every text in all four languages with the same blanks, and the saved
// progress's notices told in the player's language, sentence by sentence.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "menus/Catalogue.h"
#include "store/TempFolder.h"

namespace {

using game::Catalogue;
using game::Language;

std::multiset<std::string> blanksOf(const std::string& text) {
  std::multiset<std::string> blanks;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
    blanks.insert(text.substr(at, 3));
  return blanks;
}

TEST(Catalogue, EveryTextIsInEveryLanguageOnceWithTheSameBlanks) {
  std::set<std::string> seen;
  for (int i = 0; i < Catalogue::entryCount(); ++i) {
    const std::string english(Catalogue::entry(i));
    EXPECT_TRUE(seen.insert(english).second) << "twice: " << english;
    for (const Language l : {Language::German, Language::Spanish, Language::French}) {
      const std::string text = Catalogue::tr(english, l);
      EXPECT_FALSE(text.empty()) << english;
      // A blank may be used twice in one language, but none is lost and none invented.
      const auto mine = blanksOf(text), theirs = blanksOf(english);
      EXPECT_EQ(std::set<std::string>(mine.begin(), mine.end()),
                std::set<std::string>(theirs.begin(), theirs.end()))
          << english << " / " << text;
    }
  }
  Catalogue::use(Language::French);
  EXPECT_EQ(Catalogue::format("{1} was on {2}: swapped, it has {3} now", {"P", "PAUSE", "→"}),
            "P était sur PAUSE : échangé avec →");
  EXPECT_EQ(Catalogue::format("not in the catalogue {1}, {2} {3}", {"a", "b"}),
            "not in the catalogue a, b {3}")
      << "a blank without a part stays as it is";
  Catalogue::use(Language::English);
}

// A translator that puts each sentence in German and notes those the catalogue lacks.
struct German {
  std::vector<std::string> missing;
  engine::KeyValueStore::Translate translate() {
    return [this](std::string_view text) {
      if (!Catalogue::has(text)) missing.emplace_back(text);
      return Catalogue::tr(text, Language::German);
    };
  }
};

TEST(Catalogue, TheSavedProgressNoticesAreToldInThePlayersLanguage) {
  TempFolder folder;
  engine::setLogQuiet(true);
  // One line that cannot be read among good ones; then a store whose folder is a file.
  std::ofstream(folder / "progress.store") << "kvstore 1\n"
                                              "i \"iLevelStarCount0\" 99999999999\n"
                                              "i \"iTotalMoney\" 1500\n"
                                              "i \"iUnlockedLevels\" 4\n"
                                              "end 3\n";
  engine::KeyValueStore damaged;
  damaged.open(folder / "progress.store");
  std::ofstream(folder / "file") << "x";
  engine::KeyValueStore unsaved;
  unsaved.open(folder / "file" / "progress.store");
  unsaved.setInt("iTotalMoney", 1);
  unsaved.flush();
  engine::setLogQuiet(false);

  German german;
  const std::string load = damaged.takeLoadNotice(german.translate()).value_or("");
  EXPECT_NE(load.find("Dein Spielstand war beschädigt."), std::string::npos) << load;
  EXPECT_NE(load.find("1 Eintrag war unlesbar"), std::string::npos) << load;
  const std::string save = unsaved.takeSaveNotice(german.translate()).value_or("");
  EXPECT_NE(save.find("Dein Fortschritt lässt sich nicht speichern: sein Datenordner ist eine "
                      "Datei, kein Ordner."),
            std::string::npos)
      << save;
  EXPECT_TRUE(german.missing.empty()) << german.missing.front();
}

}  // namespace
