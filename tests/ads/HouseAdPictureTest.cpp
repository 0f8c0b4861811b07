// The house-ad video as a player sees it, drawn through the real SDL backend: the trailer moves, the
// progress bar fills with the video, and the close cross is there only once the video may be closed
// (faint while closing still pays nothing, solid once watching has paid). Set MF_PICTURES to a
// folder to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/MobileAds.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlFrontend.h"

using namespace engine;
using namespace engine::ads;

namespace {

int Brightness(Rgba8 p) { return (p.r + p.g + p.b) / 3; }
bool IsBarYellow(Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 120; }

class HouseAdPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MobileAds::UseTestClock(true);  // the network of this test's own world
    Settings().fillDelay = 0;
    Settings().videoSeconds = 5;
    run.engine().scenes.CreateEmptyScene("Ads");
    FrontendOptions fo;
    fo.offscreen = true;
    fo.width = 540;
    fo.height = 960;
    std::string err;
    frontend = SdlFrontend::Create(fo, err);
    ASSERT_TRUE(frontend) << err;
    MobileAds::Initialize("app");
  }
  // A frame of the game and what it shows; kept as NAME.png when MF_PICTURES names a folder.
  PixelImage Picture(const std::string& name) {
    run.Step(1);
    RenderModule::Get().Build();
    frontend->Present(RenderModule::Get().drawList());
    auto img = frontend->Capture();
    EXPECT_TRUE(img);
    if (const char* dir = std::getenv("MF_PICTURES")) {
      std::string err;
      frontend->SavePng(std::filesystem::path(dir) / (name + ".png"), err);
    }
    return img ? *img : PixelImage{};
  }
  // Game-view pixels (origin bottom left) to the picture's rows (top first).
  static Rgba8 At(const PixelImage& img, Vec2 p) {
    return img.at(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y));
  }
  // How much of the progress bar's row is filled.
  static float BarFilled(const PixelImage& img) {
    float y = 40.f * static_cast<float>(img.width) / 1080.f;
    int n = 0;
    for (int x = 0; x < img.width; ++x) n += IsBarYellow(At(img, {static_cast<float>(x), y}));
    return static_cast<float>(n) / static_cast<float>(img.width);
  }

  HeadlessRunner run;
  std::unique_ptr<SdlFrontend> frontend;
};

TEST_F(HouseAdPictureTest, TheTrailerMovesTheBarFillsAndTheCrossComesWhenItMayBeClosed) {
  auto& video = RewardBasedVideoAd::Instance();
  video.LoadAd(AdRequest::Builder().Build(), "unit");
  MobileAds::AdvanceTestClock(0);
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  ASSERT_TRUE(video.showing());

  // Beside the cross's strokes, on its disc.
  Vec2 disc = HouseAdOverlay::CloseButtonCenter() + Vec2{HouseAdOverlay::CloseButtonRadius() * 0.75f, 0};
  struct Moment {
    const char* name;
    double at;     // seconds into the video
    float filled;  // the bar's share
  };
  const Moment moments[] = {{"video_early", 1, 0.2f}, {"video_closable", 3.5, 0.7f}, {"video_paid", 5, 1}};
  int cross[3];
  double now = 0;
  for (int i = 0; i < 3; ++i) {
    MobileAds::AdvanceTestClock(moments[i].at - now);
    now = moments[i].at;
    PixelImage img = Picture(moments[i].name);
    EXPECT_NEAR(BarFilled(img), moments[i].filled, 0.03f) << moments[i].name;
    cross[i] = Brightness(At(img, disc));
  }
  EXPECT_LT(cross[0], 130) << "no cross before half-way: the dark sky";
  EXPECT_GT(cross[1], cross[0] + 40) << "a faint cross from half-way";
  EXPECT_GT(cross[2], 220) << "a solid cross once watching has paid";

  // The same moment of the video a little later in the game: the trailer has moved.
  PixelImage a = Picture("video_motion_a");
  run.Step(20);
  PixelImage b = Picture("video_motion_b");
  int changed = 0;
  for (int y = a.height / 4; y < a.height * 3 / 4; ++y)
    for (int x = 0; x < a.width; ++x) changed += Brightness(a.at(x, y)) != Brightness(b.at(x, y));
  EXPECT_GT(changed, a.width * a.height / 50);
}

}  // namespace
