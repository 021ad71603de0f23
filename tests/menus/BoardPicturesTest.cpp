// The TOP 10 screen (with RACE on every row) and the level-complete screen's SUBMIT drawn by the
// real renderer at 4:3, 16:9 and 21:9, with no server behind them (the board says so in its one
// line): each control lies inside the window and shows its own colour. Pictures beside the other
// screens' under screens/.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "menus/TouchZone.h"
#include "online/OnlineSettings.h"
#include "online/RunSubmission.h"
#include "online/SharedLeaderboard.h"
#include "online/TopTenBoard.h"
#include "props/StarAnim.h"
#include "render/GlFixture.h"
#include "replay/RunRecord.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

using namespace engine;
namespace kit = content::kit;

namespace {

// Draws the TOP 10 board and the level-complete screen once for each window shape and checks
// selected controls by place and by colour. SetUp writes online settings whose server cannot
// answer before the game is registered, so the board ends up with its one-line message. The test
// then fills the rows and the finished run by hand, lets settle draw the result and passes the
// picture to expectControls. The shared leaderboard and the game's static state outlive a world,
// so TearDown resets both between shapes.
struct Shape {
  const char* name;
  int width;
  int height;
};

struct BoardPictures : testgl::GlTest, ::testing::WithParamInterface<Shape> {
  TempFolder data;
  game::TouchZone* tz = nullptr;

  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    // The shape's size is set before the base SetUp, so it is in place when the fixture is
    // prepared.
    width = GetParam().width;
    height = GetParam().height;
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    setDataDirectoryOverride(data.path());
    online::OnlineSettings settings;
    settings.server = "http://127.0.0.1:1";  // nothing listens there
    settings.playerName = "Ann";
    std::string error;
    // Saved into the temporary folder before registerGame, so the game comes up with this server
    // and player name.
    ASSERT_TRUE(settings.save(data.path(), error)) << error;
    content::registerGame(*world);
    world->loadScene(1);
    tz = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    settle(10);
  }
  void TearDown() override {
    // The shared board is reset before the world is torn down and before the data folder override
    // is lifted.
    online::SharedLeaderboard::reset();
    GlTest::TearDown();
    setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  Image settle(int frames, float frameTime = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      // A call with a single frame still draws it, since 0 is at least -1; the waiting loop in the
      // test relies on small counts like that.
      renderer->setDrawingEnabled(i >= frames - 2);
      world->runFrame(frameTime);
    }
    return renderer->readPixels();
  }
  void save(const Image& img, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
    // The 16:9 pictures lie directly in screens/, the others in a folder of their shape, such as
    // screens/4x3/board.png, so the shapes do not overwrite each other.
    if (std::string(GetParam().name) != "16x9") dir /= GetParam().name;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(img.savePng((dir / (name + ".png")).string()));
  }
  void expectControls(const Image& img, const std::vector<std::pair<const char*, glm::vec4>>& cs) {
    for (const auto& [path, color] : cs) {
      SCOPED_TRACE(path);
      SceneObject* o = world->find(path);
      // A missing control or rectangle ends this helper, so the controls after it in the list go
      // unchecked, but the test itself goes on.
      ASSERT_NE(o, nullptr);
      EXPECT_TRUE(o->activeInHierarchy());
      auto rect = world->system<UiSystem>().screenRectOf(*o);
      ASSERT_TRUE(rect);
      EXPECT_GE(rect->min.x, -0.5f);
      EXPECT_GE(rect->min.y, -0.5f);
      EXPECT_LE(rect->max.x, static_cast<float>(width) + 0.5f);
      EXPECT_LE(rect->max.y, static_cast<float>(height) + 0.5f);
      const int x = static_cast<int>(rect->center().x);
      // Samples 17 % down from the top edge, away from the middle where a caption sits: a control
      // 60 pixels high starting at y = 100 is read at y = 110.
      const int y = static_cast<int>(rect->min.y + rect->size().y * 0.17f);
      const glm::vec4 got = img.average(x - 1, y - 1, 3, 3) / 255.0f;
      // The control may be shaded, so each channel is expected at 92 % of its plain colour, give
      // or take 0.14: 0.5 passes from 0.32 to 0.60. Alpha is not compared.
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(got[ch], color[ch] * 0.92f, 0.14f)
            << "channel " << ch << " at " << x << "," << y;
    }
  }
};

TEST_P(BoardPictures, TheBoardAndSubmitShowTheirControls) {
  tz->DisableAllMenu();
  world->find("Canvas/LevelSelection")->setActive(true);
  Image img = settle(10);
  save(img, "level_selection_top10");
  expectControls(img, {{"Canvas/LevelSelection/Top10", kit::kBlue},
                       {"Canvas/LevelSelection/RightArrow", kit::kOrange}});

  world->find("Canvas/LevelSelection/Board")->setActive(true);
  // The client's thread finds no server in a moment.
  for (int i = 0; i < 100; ++i) {
    settle(1);
    auto* status = world->find("Canvas/LevelSelection/Board/Table/Status")->getComponent<Label>();
    if (status->text.starts_with("no server")) break;
    // The client works on its own thread in real time, which game frames do not advance, so each
    // round sleeps; 100 rounds allow it at least two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  img = settle(2);
  save(img, "board");
  expectControls(img, {{"Canvas/LevelSelection/Board/Back", kit::kSteel},
                       {"Canvas/LevelSelection/Board/PreviousLevel", kit::kOrange},
                       {"Canvas/LevelSelection/Board/NextLevel", kit::kOrange},
                       {"Canvas/LevelSelection/Board/Name/Keep", kit::kGreen}});

  // Ten full rows of the longest texts the board shows, for a look at the layout.
  auto& board = *world->find("Canvas/LevelSelection/Board")->getComponent<online::TopTenBoard>();
  for (int i = 0; i < online::TopTenBoard::kRows; ++i) {
    const auto& row = board.rows[static_cast<size_t>(i)];
    row.row->setActive(true);
    row.place->setText(std::to_string(i + 1));
    // The times run from 600 to 609 seconds, so each has two digits of minutes.
    row.time->setText(online::TopTenBoard::timeText(600.0f + static_cast<float>(i)));
    row.stars->setText("\u2605\u2605\u2606");
    row.rider->setText(online::TopTenBoard::riderName(2));
    // Even indices get twenty of the wide letter and odd ones a short name, so shrunken and
    // full-size names stand next to each other.
    const std::string name = i % 2 ? "Ann" : "WWWWWWWWWWWWWWWWWWWW";
    row.name->setText(name);
    row.name->fontSize = online::TopTenBoard::nameFontSize(name, board.nameWidth, 24.0f);
    row.date->setText("2027-01-02");
  }
  board.status->setText("");
  board.ownPlace->setText("Ann: place 100 in 10:00.00");
  world->find("Canvas/LevelSelection/Board/RaceStatus")
      ->getComponent<Label>()
      ->setText("making WWWWWWWWWWWWWWWWWWWW's ghost...");
  img = settle(2);
  save(img, "board_rows");
  // The first and the last row are checked, which shows that the table fits at both ends.
  expectControls(img, {{"Canvas/LevelSelection/Board/Table/Row1/Race", kit::kGreen},
                       {"Canvas/LevelSelection/Board/Table/Row10/Race", kit::kGreen}});

  // The level-complete screen after a finished run, with a name chosen: SUBMIT beside the stars.
  replay::RunRecord run;
  run.outcome = replay::RunOutcome::Finished;
  run.finishTime = 21.4f;
  tz->DisableAllMenu();
  SceneObject& complete = *world->find("Canvas/LevelComplete");
  // The lambda refers to the local run, so it may be called only while this test body lasts. It is
  // set before the screen is activated, so the run is there when the screen shows.
  complete.getComponent<online::RunSubmission>()->lastRun = [&run] { return &run; };
  game::StarAnim::iStars = 2;
  complete.setActive(true);
  // As it reads after a click, for a look at where the line goes.
  world->find("Canvas/LevelComplete/Panel/SubmitStatus")
      ->getComponent<Label>()
      ->setText("queued: no server reachable at http://127.0.0.1:8080; sent later");
  img = settle(12);
  save(img, "level_complete_submit");
  expectControls(img, {{"Canvas/LevelComplete/Panel/Submit", kit::kOrange},
                       {"Canvas/LevelComplete/Panel/Next", kit::kGreen}});
}

// The name serves twice: as the test's suffix and as the picture folder in save.
INSTANTIATE_TEST_SUITE_P(Shapes, BoardPictures,
                         ::testing::Values(Shape{"4x3", 640, 480}, Shape{"16x9", 1280, 720},
                                           Shape{"21x9", 1260, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
