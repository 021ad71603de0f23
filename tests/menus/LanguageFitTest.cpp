// The game in every language: each screen shown in English, German, Spanish and French, at 4:3
// and at 21:9, and every label on it must fit the control it names (measured with the fonts the
// game draws with). The language follows the system, can be chosen on the settings screen, is
// saved at once and comes back after a restart.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "menus/Catalogue.h"
#include "menus/CheckpointHint.h"
#include "menus/ControlBindings.h"
#include "menus/MenuFixture.h"
#include "progress/SaveKeys.h"
#include "props/StarAnim.h"

namespace menus_test {
namespace {

using game::Catalogue;
using game::Language;

class Languages : public MenuFixture {
 protected:
  void TearDown() override {
    MenuFixture::TearDown();
    Catalogue::use(Language::English);
  }
  void restart() {
    TearDown();
    SetUp();
  }
  // Labels under root that do not fit their rectangle, as "path: text (needs N px, has M)".
  void collectOverflows(engine::SceneObject& o, const std::string& path,
                        std::vector<std::string>& out) {
    if (!o.activeInHierarchy()) return;
    const std::string here = path.empty() ? o.name() : path + "/" + o.name();
    if (auto* label = o.getComponent<engine::Label>(); label && !label->text.empty()) {
      shownTexts[here] = label->text;
      auto rect = world->system<engine::UiSystem>().screenRectOf(o);
      if (rect) {
        const float ppu = static_cast<float>(world->screen().height) / 720.0f;
        engine::TextStyle style;
        style.pixelSize = std::max(1, static_cast<int>(std::lround(label->fontSize * ppu)));
        style.bold = label->bold;
        style.outline = label->outline > 0
                            ? std::max(1, static_cast<int>(std::lround(label->outline * ppu)))
                            : 0;
        if (label->wrap) style.wrapWidth = static_cast<int>(rect->size().x);
        // Drawn a little smaller when too wide, as the UI does, but never below its minimum.
        if (label->shrinkToFit && !label->wrap)
          style.pixelSize = engine::Label::fittedPixelSize(
              style.pixelSize, text.measure(label->text, style).x, rect->size().x);
        const glm::ivec2 size = text.measure(label->text, style);
        const bool fits = label->wrap ? size.y <= rect->size().y + 2.0f + style.pixelSize * 0.5f
                                      : size.x <= rect->size().x + 2.0f;
        if (!fits)
          out.push_back(here + ": \"" + label->text + "\" needs " + std::to_string(size.x) + "x" +
                        std::to_string(size.y) + ", has " +
                        std::to_string(static_cast<int>(rect->size().x)) + "x" +
                        std::to_string(static_cast<int>(rect->size().y)));
      }
    }
    for (engine::Transform* child : o.transform().children())
      collectOverflows(child->gameObject(), here, out);
  }
  // Shown, and its buttons popped in (their scale tweens done).
  void show(const char* root) {
    tz->DisableAllMenu();
    object(root).setActive(true);
    driver->step(60);
  }
  void check(const char* root, std::vector<std::string>& out) {
    collectOverflows(object(root), "", out);
  }
  void click(const char* path) {
    object(path).getComponent<engine::Button>()->onClick();
    driver->step(2);
  }
  // Shows every screen (and page) and collects what does not fit.
  std::vector<std::string> everyScreen() {
    std::vector<std::string> out;
    for (const char* root :
         {"Canvas/MainMenu", "Canvas/ExitMenu", "Canvas/PlayerSelection", "Canvas/Pause",
          "Canvas/LevelFail", "Canvas/GameComplete", "Canvas/Crashed"}) {
      show(root);
      check(root, out);
    }
    // Each rider of the garage.
    show("Canvas/PlayerSelection");
    const std::string sheet = "Canvas/PlayerSelection/GarageArea/GarageControls/Sheet/Specs";
    for (int shown = 0; shown < 3; ++shown) {
      for (int r = 0; r < 3; ++r) object(sheet + std::to_string(r)).setActive(r == shown);
      driver->step(2);
      collectOverflows(object(sheet + std::to_string(shown)), "Specs", out);
    }
    // The main menu's notice of a damaged save, at its longest, and the failed save's.
    show("Canvas/MainMenu");
    const std::pair<const char*, std::string> notices[] = {
        {"Canvas/MainMenu/SaveDamageNotice/Box",
         Catalogue::tr("Your saved progress could not be opened: the game is not allowed to read "
                       "its file.") +
             " " +
             Catalogue::tr("The game goes on with your previous save for now, and saves nothing "
                           "until that is put right.")},
        {"Canvas/MainMenu/SaveDamageNotice/Box",
         Catalogue::tr("Your saved progress was damaged.") + " " +
             Catalogue::tr("It was cut short: what it held up to the cut was kept, and what came "
                           "after it was taken from your previous save.")},
        {"SaveFailureCanvas/SaveFailureNotice/Box",
         Catalogue::format("Your progress cannot be saved: {1}. The game keeps trying; what you "
                           "win now is lost if you quit.",
                           {Catalogue::tr("the game may not write to its data folder")})}};
    for (const auto& [box, notice] : notices) {
      object(box).setActive(true);
      object(box).find("Text")->getComponent<engine::Label>()->text = notice;
      driver->step(1);
      collectOverflows(object(box), box, out);
      object(box).setActive(false);
    }
    // The level-failed screen's checkpoint line, at its longest.
    show("Canvas/LevelFail");
    engine::SceneObject& hint = object("Canvas/LevelFail/Panel/CheckpointHint");
    for (const int level : {12, 16}) {
      for (engine::Transform* child : hint.transform().children())
        child->gameObject().setActive(true);
      hint.getComponentInChildren<engine::Label>()->text =
          game::CheckpointHint::textFor(level, 0, true);
      driver->step(2);
      check("Canvas/LevelFail", out);
    }
    show("Canvas/Instructions");
    check("Canvas/Instructions", out);
    click("Canvas/Instructions/Panel/Right");
    check("Canvas/Instructions", out);
    click("Canvas/Instructions/Panel/Left");
    show("Canvas/Settings");
    for (const char* tab : {"Canvas/Settings/Panel/TabAudio", "Canvas/Settings/Panel/TabDisplay",
                            "Canvas/Settings/Panel/TabControls"}) {
      click(tab);
      check("Canvas/Settings", out);
    }
    // The longest key names on the controls page.
    auto& bindings = component<game::ControlBindings>(game::Tags::gameController);
    bindings.bind(game::RideAction::LeanForward, 1, engine::Key::RightShift);
    bindings.bind(game::RideAction::Restart, 1, engine::Key::Backspace);
    bindings.bind(game::RideAction::Pause, 1, engine::Key::RightCtrl);
    bindings.bindPad(game::RideAction::Brake, engine::padButton(12));
    click("Canvas/Settings/Panel/TabAudio");
    click("Canvas/Settings/Panel/TabControls");
    check("Canvas/Settings", out);
    click("Canvas/Settings/Panel/KeysDefaults");
    // The controls page's notices: a swap, the wait for the pad, the defaults back.
    click("Canvas/Settings/Panel/KeyLeanForward0");
    driver->tapKey(engine::Key::P);
    driver->step(3);
    check("Canvas/Settings", out);
    click("Canvas/Settings/Panel/PadLeanForward");
    check("Canvas/Settings", out);
    driver->tapKey(engine::Key::Escape);
    driver->step(3);
    click("Canvas/Settings/Panel/KeysDefaults");
    check("Canvas/Settings", out);
    click("Canvas/Settings/Panel/TabAudio");
    // The TOP 10 board over the level selection.
    show("Canvas/LevelSelection");
    object("Canvas/LevelSelection/Board").setActive(true);
    driver->step(10);
    check("Canvas/LevelSelection/Board", out);
    // A row with its RACE, and the line of a race that could not start at its longest.
    object("Canvas/LevelSelection/Board/Table/Row1").setActive(true);
    object("Canvas/LevelSelection/Board/RaceStatus").getComponent<engine::Label>()->text =
        Catalogue::format(
            "the ghost could not be made: {1}",
            {Catalogue::format("riding the run again needed more than {1} s of processor time",
                               {"30"})});
    driver->step(2);
    check("Canvas/LevelSelection/Board", out);
    object("Canvas/LevelSelection/Board").setActive(false);
    show("Canvas/LevelSelection");
    check("Canvas/LevelSelection", out);
    click("Canvas/LevelSelection/RightArrow");
    driver->step(60);
    check("Canvas/LevelSelection", out);
    click("Canvas/LevelSelection/LeftArrow");
    show("Canvas/LevelComplete");
    object("Canvas/LevelComplete/Panel/NewBest").setActive(true);
    driver->step(2);
    check("Canvas/LevelComplete", out);
    // The riding screen with every sign and popup up at once.
    show("Canvas/InGame");
    for (const char* sign :
         {"Canvas/InGame/BestTime", "Canvas/InGame/Split", "Canvas/InGame/SlowBoard",
          "Canvas/InGame/CamSkip", "Canvas/InGame/RaceGhost"}) {
      object(sign).setActive(true);
    }
    // Whose ghost is raced, with the longest name the boards take.
    object("Canvas/InGame/RaceGhost/Value").getComponent<engine::Label>()->text =
        Catalogue::format("GHOST: {1} {2}", {"WWWWWWWWWWWWWWWWWWWW", "00:59.99"});
    engine::SceneObject* popups = world->find("Canvas/InGame/Popups");
    if (popups) {
      const std::vector<engine::Transform*> all(popups->transform().children().begin(),
                                                popups->transform().children().end());
      for (engine::Transform* popup : all) popup->gameObject().setActive(true);
    }
    driver->step(30);  // grown in, not yet gone
    check("Canvas/InGame", out);
    return out;
  }
  engine::TextRasterizer text;
  // Every label's text on the screens of the last everyScreen(), by path.
  std::map<std::string, std::string> shownTexts;
};

// Words that read the same in every language: what the keys and the pad's buttons are called,
// and the readout's units.
bool sameInEveryLanguage(const std::string& text) {
  static const std::set<std::string> kWords = {
      "ESC",   "LEFT",  "RIGHT", "SHIFT", "CTRL", "NUM", "PAGE", "UP", "DOWN", "BACK",
      "START", "GUIDE", "SHARE", "FPS",   "ms",   "LT",  "RT",   "LB", "RB",   "AUTO"};
  std::string word;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool letter = i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    if (letter) {
      word += text[i];
      continue;
    }
    if (word.size() >= 3 && !kWords.count(word)) return false;
    word.clear();
  }
  return true;
}

// The text is a catalogue text with blanks ("TOP 10 - LEVEL {1}") filled, one that reads the
// same in the language as in English.
bool filledBlanksOfTheSameText(const std::string& shown, Language language) {
  for (int i = 0; i < Catalogue::entryCount(); ++i) {
    const std::string pattern(Catalogue::entry(i));
    if (pattern.find('{') == std::string::npos || Catalogue::tr(pattern, language) != pattern)
      continue;
    // The pattern's fixed pieces, in order, around whatever filled the blanks.
    std::vector<std::string> pieces(1);
    for (size_t c = 0; c < pattern.size(); ++c) {
      if (pattern[c] == '{' && c + 2 < pattern.size() && pattern[c + 2] == '}') {
        pieces.emplace_back();
        c += 2;
      } else {
        pieces.back() += pattern[c];
      }
    }
    size_t at = 0;
    bool matches = shown.rfind(pieces.front(), 0) == 0;
    for (const std::string& piece : pieces) {
      const size_t found = shown.find(piece, at);
      matches = matches && found != std::string::npos;
      at = found == std::string::npos ? at : found + piece.size();
    }
    if (matches && shown.size() >= pieces.back().size() &&
        shown.compare(shown.size() - pieces.back().size(), pieces.back().size(), pieces.back()) ==
            0)
      return true;
  }
  return false;
}

// Labels that show the same text in English and in another language, though the catalogue does
// not say so: texts still only in English.
std::vector<std::string> untranslated(const std::map<std::string, std::string>& english,
                                      const std::map<std::string, std::string>& other,
                                      Language language) {
  std::vector<std::string> out;
  for (const auto& [path, shown] : other) {
    auto it = english.find(path);
    if (it == english.end() || it->second != shown) continue;
    if (Catalogue::has(shown) || sameInEveryLanguage(shown) ||
        filledBlanksOfTheSameText(shown, language))
      continue;
    out.push_back(path + ": \"" + shown + "\"");
  }
  return out;
}

TEST_F(Languages, EveryScreenInEveryLanguageKeepsItsLabelsInsideTheirControls) {
  if (!text.fontAvailable({})) GTEST_SKIP() << "the game's fonts are not installed";
  std::map<std::string, std::string> englishTexts;
  const size_t missingBefore = Catalogue::missingFormats().size();
  for (glm::ivec2 shape : {glm::ivec2(960, 720), glm::ivec2(1680, 720)}) {
    world->screen() = {shape.x, shape.y};
    for (int l = 0; l < Catalogue::kLanguages; ++l) {
      const auto language = static_cast<Language>(l);
      SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " language " +
                   std::to_string(l));
      Catalogue::use(language);
      driver->step(2);
      shownTexts.clear();
      const std::vector<std::string> overflows = everyScreen();
      for (const std::string& o : overflows) ADD_FAILURE() << o;
      for (size_t m = missingBefore; m < Catalogue::missingFormats().size(); ++m)
        ADD_FAILURE() << "not in the catalogue: " << Catalogue::missingFormats()[m];
      if (language == Language::English)
        englishTexts = shownTexts;
      else
        for (const std::string& u : untranslated(englishTexts, shownTexts, language))
          ADD_FAILURE() << "only in English: " << u;
      // The screens really are in the language: the main menu's button, say.
      show("Canvas/MainMenu");
      EXPECT_EQ(object("Canvas/MainMenu/Play/Text").getComponent<engine::Label>()->text,
                Catalogue::tr("PLAY", language));
    }
  }
}

TEST_F(Languages, FollowTheSystemUntilChosenAndAChoiceSurvivesARestart) {
  EXPECT_EQ(Catalogue::fromLocale("de_DE.UTF-8"), Language::German);
  EXPECT_EQ(Catalogue::fromLocale("es_MX"), Language::Spanish);
  EXPECT_EQ(Catalogue::fromLocale("fr_CA.UTF-8"), Language::French);
  EXPECT_EQ(Catalogue::fromLocale("C"), Language::English);
  EXPECT_EQ(Catalogue::fromLocale("pt_BR"), Language::English);
  EXPECT_EQ(Catalogue::savedChoice(*world), -1) << "no choice yet: the system's";

  inNextFrame([this] { tz->ClickSettings(); });
  waitForDoors();
  click("Canvas/Settings/Panel/TabDisplay");
  // AUTO, then English, German: the second click gives German.
  click("Canvas/Settings/Panel/LanguageToggle");
  click("Canvas/Settings/Panel/LanguageToggle");
  EXPECT_EQ(Catalogue::current(), Language::German);
  EXPECT_EQ(object("Canvas/Settings/Panel/Back/Text").getComponent<engine::Label>()->text, "FERTIG")
      << "the screen changes at once";
  {
    engine::KeyValueStore saved;
    saved.open(data.path() / engine::KeyValueStore::kFileName);
    EXPECT_EQ(saved.getInt(game::SaveKeys::iLanguage, -9), 1) << "saved at once";
  }
  restart();
  EXPECT_EQ(Catalogue::savedChoice(*world), 1);
  EXPECT_EQ(Catalogue::current(), Language::German);
  driver->step(2);
  EXPECT_EQ(object("Canvas/MainMenu/Play/Text").getComponent<engine::Label>()->text, "SPIELEN");
}

class DamagedLanguage : public Languages {
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) { s.setInt(game::SaveKeys::iLanguage, 42); });
  }
};

TEST_F(DamagedLanguage, ADamagedChoiceFollowsTheSystem) {
  EXPECT_EQ(Catalogue::savedChoice(*world), -1);
  EXPECT_EQ(Catalogue::current(), Catalogue::systemLanguage());
}

}  // namespace
}  // namespace menus_test
