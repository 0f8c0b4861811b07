// The ad facade over the house-ads stand-in: a loaded video pays one hint after the 1 s delay,
// failed loads are retried every 30 s, handlers run on the main thread, one facade at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "MonetizationFixture.h"
#include "engine/time/Time.h"
#include "support/TestHttpServer.h"
#include "engine/ads/MobileAds.h"
#include "monetization/GoogleAdmobMediationHelper.h"
#include "monetization/HintPanel.h"
#include "monetization/NoInternetPanel.h"
#include "monetization/WatchVideoAdsButtonUI.h"

using namespace game;
using namespace monetizationtest;
using engine::GameObject;
namespace ads = engine::ads;

namespace {

class AdsFacadeTest : public MonetizationTest {
 protected:
  void SetUp() override {
    ads::MobileAds::Reset();
    ads::MobileAds::UseTestClock(true);
    ads::Settings() = ads::AdsSettings{};
    ads::Settings().fillDelay = 0;
    ads::Settings().videoSeconds = 0;
    ads::Settings().autoWatch = true;
    gm = CreateGameMaster(0);
  }
  void TearDown() override {
    ads::MobileAds::Reset();
    ads::MobileAds::UseTestClock(false);
    ads::Settings() = ads::AdsSettings{};
    GoogleAdmobMediationHelper::Instance = nullptr;
  }
  GoogleAdmobMediationHelper* CreateFacade(const std::string& name = "Ads") {
    auto* obj = GameObject::Create(name);
    obj->SetActive(false);
    auto* f = obj->AddComponent<GoogleAdmobMediationHelper>();
    f->appId = "ca-app-pub-0000000000000000~0000000000";
    f->testBannerId = "test-banner";
    f->testInterstitialId = "test-interstitial";
    f->testRewardedVideoId = "test-video";
    f->testDeviceId = "test-device";
    f->rewardedVideoId = "live-video";
    obj->SetActive(true);
    return f;
  }

  GameMaster* gm = nullptr;
  testing_support::TestHttpServer server{[](const std::string&) {
    return testing_support::TestHttpServer::Text(200, "OK", "hello");
  }};
};

TEST_F(AdsFacadeTest, TestModeUsesTestIdsAndTheTestDevice) {
  auto* f = CreateFacade();
  run->Step(1);
  EXPECT_EQ(f->rewardedVideoId, "test-video");
  EXPECT_EQ(f->bannerId, "test-banner");
  EXPECT_EQ(ads::MobileAds::appId(), f->appId);
  EXPECT_EQ(ads::RewardBasedVideoAd::Instance().lastAdUnitId(), "test-video");
  EXPECT_EQ(ads::RewardBasedVideoAd::Instance().lastRequest().testDevices, std::vector<std::string>{"test-device"});
}

TEST_F(AdsFacadeTest, ALoadedVideoFromTheHintPanelPaysOneHint) {
  for (double amount : {1.0, 10.0}) {
    ads::MobileAds::Reset();
    ads::Settings().rewardAmount = amount;
    auto* f = CreateFacade("Ads" + std::to_string(static_cast<int>(amount)));
    auto* buttonObj = GameObject::Create("WatchVideo");
    buttonObj->SetActive(false);
    auto* look = buttonObj->AddComponent<WatchVideoAdsButtonUI>();
    look->loadingText = GameObject::Create("Loading", &buttonObj->transform());
    look->plusHint = GameObject::Create("Plus", &buttonObj->transform());
    look->plusHint->SetActive(false);
    buttonObj->SetActive(true);
    auto* netObj = GameObject::Create("NoInternet");
    netObj->SetActive(false);
    auto* net = netObj->AddComponent<NoInternetPanel>();
    net->probeUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    netObj->SetActive(true);
    auto* panel = GameObject::Create("HintPanel")->AddComponent<HintPanel>();
    ASSERT_TRUE(PumpUntil([&] { return net->isInternetConnected; }));

    ASSERT_TRUE(PumpUntil([&] { return f->IsRewardedVideoLoaded(); }));
    run->Step(1);
    EXPECT_TRUE(look->plusHint->activeSelf()) << "ready look once loaded";
    EXPECT_FALSE(look->loadingText->activeSelf());

    int before = gm->playerData.TotalHint;
    panel->ButtonWatchVideoAdsClick();
    run->StepSeconds(0.9f);
    EXPECT_FALSE(ads::RewardBasedVideoAd::Instance().showing()) << "not before 1 s";
    ASSERT_TRUE(PumpUntil([&] { return gm->playerData.TotalHint == before + 1; })) << "amount " << amount;
    run->StepSeconds(0.5f);
    EXPECT_EQ(gm->playerData.TotalHint, before + 1) << "one hint whatever the amount";
    EXPECT_TRUE(look->plusHint->activeSelf()) << "the ready look stays";
    for (auto* o : {f->gameObject(), buttonObj, net->gameObject(), panel->gameObject()}) GameObject::Destroy(o);
    run->Step(1);
  }
}

TEST_F(AdsFacadeTest, RewardIsHandledOnTheMainThreadInAFrame) {
  auto* f = CreateFacade();
  ASSERT_TRUE(PumpUntil([&] { return f->IsRewardedVideoLoaded(); }));
  ads::Settings().autoWatch = false;
  f->DiplayRewardVideo();
  ASSERT_TRUE(PumpUntil([&] { return ads::RewardBasedVideoAd::Instance().showing(); }));
  ads::RewardBasedVideoAd::Instance().FinishWatching();
  ads::MobileAds::AdvanceTestClock(0);  // the reward events have run on the ads thread
  EXPECT_EQ(gm->playerData.TotalHint, 0) << "nothing happens off the main thread";
  run->Step(1);
  EXPECT_EQ(gm->playerData.TotalHint, 1);
}

TEST_F(AdsFacadeTest, FailedLoadsAreRetriedEvery30Seconds) {
  CreateFacade()->fill = "never";  // the scene's setting, read when the facade starts
  ASSERT_TRUE(PumpUntil([] { return ads::MobileAds::loadRequests() == 3; }));  // banner, video, interstitial
  // Step game time a tenth of a second at a time, letting the ads thread answer each load first, and
  // note when new loads are asked for.
  float start = engine::Time.time;
  std::vector<std::pair<float, int>> loads;  // seconds since the first failures, loads so far
  int last = 3;
  for (int s = 0; s < 1000; ++s) {
    ads::MobileAds::AdvanceTestClock(0);
    ASSERT_EQ(ads::MobileAds::answeredLoads(), ads::MobileAds::loadRequests());
    run->StepSeconds(0.1f);
    if (int n = ads::MobileAds::loadRequests(); n != last) {
      loads.emplace_back(engine::Time.time - start, n - last);
      last = n;
    }
  }
  // Banner and video ask again every 30 s, without end; the interstitial's failures are not handled.
  std::map<int, int> perPeriod;
  for (auto [t, n] : loads) {
    int period = static_cast<int>(std::lround(t / 30.f));
    EXPECT_NEAR(t, 30.f * static_cast<float>(period), 1.5f);
    perPeriod[period] += n;
  }
  EXPECT_EQ(perPeriod, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(AdsFacadeTest, ASecondFacadeRemovesItself) {
  auto* first = CreateFacade("First");
  auto* second = CreateFacade("Second");
  run->Step(1);
  EXPECT_EQ(GoogleAdmobMediationHelper::Instance.get(), first);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  (void)second;
}

}  // namespace

namespace {

TEST_F(AdsFacadeTest, TheSceneFillSettingGivesWayToTheCommandLine) {
  ads::Settings().fill = ads::FillMode::AfterDelay;
  auto* obj = GameObject::Create("Ads");
  obj->SetActive(false);
  obj->AddComponent<GoogleAdmobMediationHelper>()->fill = "fail:4";
  obj->SetActive(true);
  run->Step(1);
  EXPECT_EQ(ads::Settings().fill, ads::FillMode::FailThenFill);
  EXPECT_EQ(ads::Settings().failCount, 4);

  GameObject::Destroy(obj);
  GoogleAdmobMediationHelper::Instance = nullptr;
  run->Step(1);
  ads::Settings() = ads::AdsSettings{};
  ads::Settings().fromCommandLine = true;  // --ads-fill never
  ads::Settings().fill = ads::FillMode::Never;
  obj = GameObject::Create("Ads2");
  obj->SetActive(false);
  obj->AddComponent<GoogleAdmobMediationHelper>()->fill = "delay";
  obj->SetActive(true);
  run->Step(1);
  EXPECT_EQ(ads::Settings().fill, ads::FillMode::Never);
}

}  // namespace
