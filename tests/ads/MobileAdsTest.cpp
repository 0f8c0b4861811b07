// The house-ads stand-in: fill settings, events raised on the network's own thread, the video's
// event order, and the close button of the full-screen ad.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/MobileAds.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/SingleThreaded.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Collects events as they come from the ads thread.
struct EventLog {
  std::mutex m;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  void Add(const std::string& e) {
    std::lock_guard lock(m);
    events.push_back(e);
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Snapshot() {
    std::lock_guard lock(m);
    return events;
  }
};

class MobileAdsTest : public ::testing::Test {
 protected:
  void SetUp() override { QuickNetwork(); }
  // The current world's network on the test clock, with short loads and videos.
  static void QuickNetwork() {
    MobileAds::UseTestClock(true);
    Settings().fillDelay = 0.01f;
    Settings().videoSeconds = 0.01f;
    Settings().autoWatch = true;
  }
  ContextScope world_;  // a network of its own, gone with the test
  void Hook(EventLog& log) {
    RewardBasedVideoAd::Handlers h;
    h.OnAdLoaded = [&] { log.Add("loaded"); };
    h.OnAdFailedToLoad = [&](const std::string&) { log.Add("failed"); };
    h.OnAdOpening = [&] { log.Add("opening"); };
    h.OnAdStarted = [&] { log.Add("started"); };
    h.OnAdRewarded = [&](const Reward& r) { log.Add("rewarded " + std::to_string(static_cast<int>(r.amount))); };
    h.OnAdClosed = [&] { log.Add("closed"); };
    RewardBasedVideoAd::Instance().SetHandlers(h);
  }
};

TEST_F(MobileAdsTest, FillSettingsDecideEachLoad) {
  struct Case {
    const char* setting;
    std::vector<std::string> expected;  // answers to four loads
  };
  const Case cases[] = {
      {"delay", {"loaded", "loaded", "loaded", "loaded"}},
      {"never", {"failed", "failed", "failed", "failed"}},
      {"fail:2", {"failed", "failed", "loaded", "loaded"}},
  };
  for (auto& c : cases) {
    MobileAds::Reset();  // keeps the test clock
    ASSERT_TRUE(ParseFillSetting(c.setting, Settings())) << c.setting;
    EventLog log;
    Hook(log);
    for (int i = 0; i < 4; ++i) {
      RewardBasedVideoAd::Instance().LoadAd(AdRequest::Builder().Build(), "unit");
      MobileAds::AdvanceTestClock(0.005);
      EXPECT_EQ(log.Snapshot().size(), static_cast<size_t>(i)) << c.setting << ": not before the delay";
      MobileAds::AdvanceTestClock(0.005);
      ASSERT_EQ(log.Snapshot().size(), static_cast<size_t>(i + 1)) << c.setting;
    }
    EXPECT_EQ(log.Snapshot(), c.expected) << c.setting;
  }
}

TEST_F(MobileAdsTest, ParseFillSettingRejectsMalformedText) {
  AdsSettings s;
  EXPECT_TRUE(ParseFillSetting("delay:0.5", s));
  EXPECT_FLOAT_EQ(s.fillDelay, 0.5f);
  for (const char* bad : {"", "sometimes", "fail:", "fail:-1", "fail:1.5", "delay:x", "delay:1e9"})
    EXPECT_FALSE(ParseFillSetting(bad, s)) << bad;
}

TEST_F(MobileAdsTest, EventsComeFromTheNetworkThreadInOrder) {
  EventLog log;
  Hook(log);
  Settings().rewardAmount = 10;
  auto& video = RewardBasedVideoAd::Instance();
  video.LoadAd(AdRequest::Builder().AddTestDevice("dev").Build(), "unit-1");
  MobileAds::AdvanceTestClock(0.01);
  ASSERT_EQ(log.Snapshot().size(), 1u);
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_EQ(video.lastAdUnitId(), "unit-1");
  EXPECT_EQ(video.lastRequest().testDevices, std::vector<std::string>{"dev"});
  video.Show();
  EXPECT_FALSE(video.IsLoaded()) << "a video plays once";
  MobileAds::AdvanceTestClock(0.01);
  EXPECT_EQ(log.Snapshot(), (std::vector<std::string>{"loaded", "opening", "started", "rewarded 10", "closed"}));
  for (auto& id : log.threads) EXPECT_NE(id, std::this_thread::get_id());
}

// Without threads the network's tasks run on the main thread as a frame starts: nothing answers
// inside a call or between frames, and the video's whole event order still comes, in order.
TEST_F(MobileAdsTest, WithoutThreadsEventsComeInFramesOnTheMainThread) {
  testing_support::SingleThreaded noThreads;
  HeadlessRunner run;  // a world of its own
  QuickNetwork();
  MobileAds::UseTestClock(false);  // the real clock: tasks due at once fall due by the next frame
  Settings().fillDelay = 0;
  Settings().videoSeconds = 0;
  EventLog log;
  Hook(log);
  auto& video = RewardBasedVideoAd::Instance();
  video.LoadAd(AdRequest::Builder().Build(), "unit");
  EXPECT_TRUE(log.Snapshot().empty());
  run.Step(1);
  EXPECT_EQ(log.Snapshot(), std::vector<std::string>{"loaded"});
  video.Show();
  EXPECT_EQ(log.Snapshot().size(), 1u);
  run.Step(1);
  EXPECT_EQ(log.Snapshot(), (std::vector<std::string>{"loaded", "opening", "started", "rewarded 1", "closed"}));
  for (auto& id : log.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MobileAdsTest, CloseButtonAppearsHalfWayAndPaysOnlyAfterTheCountdown) {
  HeadlessRunner run;  // a world of its own
  QuickNetwork();
  Settings().autoWatch = false;
  Settings().videoSeconds = 0.2f;
  run.engine().scenes.CreateEmptyScene("Ads");
  MobileAds::Initialize("app");
  ASSERT_NE(run.engine().module<HouseAdOverlay>(), nullptr);
  EventLog log;
  Hook(log);
  auto& video = RewardBasedVideoAd::Instance();
  Vec2 close = HouseAdOverlay::CloseButtonCenter();

  for (bool waitToEnd : {false, true}) {
    size_t before = log.Snapshot().size();
    video.LoadAd(AdRequest::Builder().Build(), "unit");
    MobileAds::AdvanceTestClock(0.01);
    ASSERT_EQ(log.Snapshot().size(), before + 1);
    video.Show();
    MobileAds::AdvanceTestClock(0.05);  // before half-way there is no button to press
    run.RestartScript();
    run.script.Press(0, 0, close);
    run.script.Release(0.1f, 0, close);
    run.Step(10);
    EXPECT_TRUE(video.showing());
    MobileAds::AdvanceTestClock(waitToEnd ? 0.2 : 0.14);
    ASSERT_EQ(log.Snapshot().size(), before + 3);  // opening, started
    EXPECT_EQ(video.secondsLeft() > 0, !waitToEnd);
    run.RestartScript();
    run.script.Press(0, 0, close);
    run.script.Release(0.1f, 0, close);
    run.Step(10);
    EXPECT_FALSE(video.showing());
    MobileAds::AdvanceTestClock(0);
    ASSERT_EQ(log.Snapshot().size(), before + 4 + (waitToEnd ? 1 : 0));
    auto events = log.Snapshot();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(events[events.size() - 2] == "rewarded 1", waitToEnd);
  }
}

}  // namespace
