// The SDL platform services that can be checked without a person at the machine: addresses that are
// not web pages are refused, vibration without a rumble device shakes the view, the data folder.
#include <gtest/gtest.h>

#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/ScreenShake.h"
#include "engine/sdl/SdlServices.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(SdlPlatform, OpensOnlyWebAddresses) {
  TempDir dir;
  auto platform = CreateSdlPlatform(dir.path);
  const char* refused[] = {"file:///etc/passwd",
                           "javascript:alert(1)",
                           "market://details?id=com.example",
                           "ftp://example.com/",
                           "http://",
                           "https://example.com/a b",
                           "",
                           "xdg-open https://x.y"};
  for (const char* url : refused) {
    LogCapture log;
    EXPECT_FALSE(platform->OpenURL(url)) << url;
    EXPECT_EQ(log.Count(log::Level::Warning), 1) << url;
    EXPECT_TRUE(log.Contains(std::string("refused to open \"") + url + "\"")) << log.All();
  }
}

// A scripted play's platform passes everything on but never opens an address: it logs it.
TEST(ScriptedPlayPlatform, LogsAddressesInsteadOfOpeningThem) {
  auto inner = std::make_unique<HeadlessPlatform>();
  HeadlessPlatform* device = inner.get();
  ScriptedPlayPlatform platform(std::move(inner));
  LogCapture log;
  EXPECT_TRUE(platform.OpenURL("https://example.com/store/apps/details?id=a.b"));
  EXPECT_TRUE(device->openedUrls.empty());
  EXPECT_TRUE(log.Contains("not opening https://example.com/store/apps/details?id=a.b")) << log.All();
  EXPECT_FALSE(platform.OpenURL("javascript:alert(1)"));
  EXPECT_TRUE(log.Contains("refused to open \"javascript:alert(1)\"")) << log.All();
  platform.Vibrate();
  EXPECT_EQ(device->vibrations, 1);
  EXPECT_EQ(platform.dataPath(), device->dataPath());
  platform.Quit();  // in no engine: only the device hears it
  EXPECT_TRUE(device->quitCalled);
}

// Quitting through the scripted play's platform reaches the device and stops the engine it is in.
TEST(ScriptedPlayPlatform, QuitStopsTheEngineItIsIn) {
  HeadlessRunner run;
  auto inner = std::make_unique<HeadlessPlatform>();
  HeadlessPlatform* device = inner.get();
  run.engine().SetPlatform(std::make_unique<ScriptedPlayPlatform>(std::move(inner)));
  run.engine().platform().Quit();
  EXPECT_TRUE(device->quitCalled);
  EXPECT_TRUE(run.engine().quitRequested());
}

TEST(SdlPlatform, DataFolderAndQuit) {
  TempDir dir;
  auto where = dir.path / "saves" / "mindfold";
  HeadlessRunner run;
  run.engine().SetPlatform(CreateSdlPlatform(where));
  EXPECT_EQ(run.engine().platform().dataPath(), where);
  EXPECT_TRUE(std::filesystem::is_directory(where));
  run.engine().platform().Quit();
  EXPECT_TRUE(run.engine().quitRequested());
}

TEST(SdlPlatform, VibrationWithoutRumbleShakesTheView) {
  TempDir dir;
  HeadlessRunner run;
  auto platform = CreateSdlPlatform(dir.path);
  run.Step(3);
  float now = Time().unscaledTime;
  EXPECT_FALSE(screenShake().active(now));
  platform->Vibrate();
  ASSERT_TRUE(screenShake().active(now)) << "no rumble device here, so the view shakes";
  Vec2 mid = screenShake().Offset(now + screenShake().duration / 3);
  EXPECT_GT(std::abs(mid.x) + std::abs(mid.y), 1.f);
  EXPECT_LE(std::abs(mid.x), screenShake().amplitude);
  Vec2 after = screenShake().Offset(now + screenShake().duration + 0.01f);
  EXPECT_EQ(after.x, 0);
  EXPECT_EQ(after.y, 0);
}

}  // namespace
