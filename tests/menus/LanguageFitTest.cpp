// The game in every language: each screen shown in English, German, Spanish and French, at 4:3
// and at 21:9, and every label on it must fit the control it names (measured with the fonts the
// game draws with). The language follows the system, can be chosen on the settings screen, is
// saved at once and comes back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "menus/Catalogue.h"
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
    click("Canvas/Settings/Panel/TabAudio");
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
    for (const char* sign : {"Canvas/InGame/BestTime", "Canvas/InGame/Split",
                             "Canvas/InGame/SlowBoard", "Canvas/InGame/CamSkip"}) {
      object(sign).setActive(true);
    }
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
};

TEST_F(Languages, EveryScreenInEveryLanguageKeepsItsLabelsInsideTheirControls) {
  if (!text.fontAvailable({})) GTEST_SKIP() << "the game's fonts are not installed";
  for (glm::ivec2 shape : {glm::ivec2(960, 720), glm::ivec2(1680, 720)}) {
    world->screen() = {shape.x, shape.y};
    for (int l = 0; l < Catalogue::kLanguages; ++l) {
      const auto language = static_cast<Language>(l);
      SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " language " +
                   std::to_string(l));
      Catalogue::use(language);
      driver->step(2);
      const std::vector<std::string> overflows = everyScreen();
      for (const std::string& o : overflows) ADD_FAILURE() << o;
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
