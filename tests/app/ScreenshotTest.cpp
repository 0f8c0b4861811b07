// A headless picture of a small scene, taken through the game's own command line and start-up, and
// checked at pixels whose colour the scene fixes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlPixels.h"
#include "persistence/Helper.h"
#include "persistence/PlayerData.h"
#include "persistence/SaverLoader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Leaves marks in the preference store at start and at quit, as the game's records do.
class RenderTestVisit : public Component {
 public:
  void Start() override { Engine::Get().prefs().Set("render_test_started", "yes"); }
  void OnApplicationQuit() override { Engine::Get().prefs().Set("render_test_quit", "yes"); }
};
MF_REGISTER(RenderTestVisit) {}

// A test program links all its objects, so its own types can register as it starts.
[[maybe_unused]] const bool kRenderTestVisitRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterRenderTestVisitType), true);

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mf_render_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Resources::SetContentRoot(fs::path(MF_SOURCE_DIR) / "tests/fixtures/render");
  }
  void TearDown() override {
    Resources::SetContentRoot(fs::path(MF_SOURCE_DIR) / "content");
    fs::remove_all(dir_);
  }
  int Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string program = "mindfold2";
    argv.push_back(program.data());
    for (auto& a : args) argv.push_back(a.data());
    return game::RunGame(static_cast<int>(argv.size()), argv.data());
  }
  fs::path dir_;
};

struct Probe {
  const char* what;
  Vec2 world;
  Rgba8 expected;
  int tolerance;
};

TEST_F(ScreenshotTest, DrawsTheSceneAtTheCameraPositions) {
  fs::path png = dir_ / "shot.png";
  ASSERT_EQ(Run({"--screenshot", png.string(), "--scene", "RenderTest", "--frames", "3", "--size", "540x960",
                 "--data-dir", (dir_ / "data").string()}),
            0);
  std::string err;
  auto img = ReadPng(png, err);
  ASSERT_TRUE(img) << err;
  ASSERT_EQ(img->width, 540);
  ASSERT_EQ(img->height, 960);

  // The run's world has gone with its engine: map with the default camera view at the picture's size.
  ContextScope world;
  Screen() = {540, 960};
  CameraView view;
  const Probe probes[] = {
      {"background", {0, 4.8f}, {0xf5, 0xee, 0xdb, 255}, 2},
      {"red rectangle", {-1.5f, 3.5f}, {255, 0, 0, 255}, 2},
      {"inside the rectangle's corner", {-2.45f, 3.05f}, {255, 0, 0, 255}, 2},
      {"just outside the rectangle", {-2.56f, 3.5f}, {0xf5, 0xee, 0xdb, 255}, 2},
      {"blue disc", {1.6f, 3.5f}, {0, 0, 255, 255}, 2},
      {"disc outline", {1.6f + 0.75f, 3.5f}, {0, 0, 0, 255}, 40},
      {"yellow star", {-1.9f, 1.7f}, {255, 0xcc, 0, 255}, 3},
      {"rotated pill, along its axis", {0.6f + 1.1f * 0.966f, 1.8f + 1.1f * 0.259f}, {0x22, 0xaa, 0x44, 255}, 3},
      {"rotated pill, beside its end", {0.6f + 1.25f, 1.8f - 0.1f}, {0xf5, 0xee, 0xdb, 255}, 3},
  };
  for (const Probe& p : probes) {
    Vec2 s = view.WorldToScreen(p.world);
    int x = static_cast<int>(s.x), y = img->height - 1 - static_cast<int>(s.y);
    Rgba8 got = img->at(x, y);
    EXPECT_NEAR(got.r, p.expected.r, p.tolerance) << p.what;
    EXPECT_NEAR(got.g, p.expected.g, p.tolerance) << p.what;
    EXPECT_NEAR(got.b, p.expected.b, p.tolerance) << p.what;
  }

  // The apple emoji is red at its middle; the flipped cat is drawn over the small dog's row in
  // colour (its body is orange), and the title's letters are dark.
  auto pixel = [&](Vec2 w) {
    Vec2 s = view.WorldToScreen(w);
    return img->at(static_cast<int>(s.x), img->height - 1 - static_cast<int>(s.y));
  };
  Rgba8 apple = pixel({-1.6f, -1.0f});
  EXPECT_GT(apple.r, 180);
  EXPECT_LT(apple.g, 120);
  int dark = 0;
  for (float x = -2.5f; x < 2.5f; x += 0.02f) {
    Rgba8 p = pixel({x, -2.4f});
    dark += p.r < 90 && p.g < 90 && p.b < 90;
  }
  EXPECT_GT(dark, 10) << "the title's letters cross its middle line";
}

TEST_F(ScreenshotTest, ARunEndsThroughTheQuitPathAndKeepsItsSaves) {
  fs::path png = dir_ / "visit.png";
  fs::path data = dir_ / "data";
  ASSERT_EQ(Run({"--screenshot", png.string(), "--scene", "RenderTest", "--frames", "2", "--size", "90x160",
                 "--data-dir", data.string()}),
            0);
  EXPECT_TRUE(fs::exists(png));
  std::string err;
  auto store = SqlitePreferenceStore::Open(data / kPreferenceFileName, err);
  ASSERT_TRUE(store) << err;
  EXPECT_EQ(store->Get("render_test_started"), "yes");
  EXPECT_EQ(store->Get("render_test_quit"), "yes")
      << "the quit notifications ran and their saves reached the file";
}

TEST_F(ScreenshotTest, AMissingSceneIsAClearFailure) {
  fs::path png = dir_ / "none.png";
  EXPECT_EQ(Run({"--screenshot", png.string(), "--scene", "NoSuchScene", "--data-dir", (dir_ / "data").string()}),
            1);
  EXPECT_FALSE(fs::exists(png));
}

// A call waits for its scene: with --level that is the game scene with the level placed, which
// loads in the background for longer than the frames asked for. Opening the hint panel there spends
// a hint, and the quit saves it. A call with nothing to call on fails rather than taking a picture.
TEST_F(ScreenshotTest, CallsRunOnceTheirSceneIsUpAndFailWithNothingToCallOn) {
  fs::path none = dir_ / "none.png", png = dir_ / "hint.png", data = dir_ / "data";
  EXPECT_EQ(Run({"--screenshot", none.string(), "--scene", "RenderTest", "--call", "HintPanel.Show", "--size",
                 "90x160", "--data-dir", (dir_ / "other").string()}),
            1);
  EXPECT_FALSE(fs::exists(none));

  Resources::SetContentRoot(fs::path(MF_SOURCE_DIR) / "content");
  ASSERT_EQ(Run({"--screenshot", png.string(), "--level", "1", "--call", "HintPanel.Show", "--frames", "2",
                 "--size", "90x160", "--data-dir", data.string()}),
            0);
  EXPECT_TRUE(fs::exists(png));
  std::string err;
  auto store = SqlitePreferenceStore::Open(data / kPreferenceFileName, err);
  ASSERT_TRUE(store) << err;
  std::vector<std::string> problems;
  auto player = game::Helper::Deserialize<game::PlayerData>(
      store->Get(game::SaverLoader::PLAYER_DATA).value_or(""), problems);
  EXPECT_EQ(player.TotalHint, 1) << "the panel opened in level 1 and spent one of the two hints";
}

}  // namespace
