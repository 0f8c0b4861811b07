// The ad facade over the house-ads stand-in: a loaded video pays one hint after the 1 s delay,
// failed loads are retried every 30 s, handlers run on the main thread, one facade at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "MonetizationFixture.h"
#include "engine/ads/MobileAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "feedback/AudioManager.h"
#include "feedback/SfxPlayer.h"
#include "monetization/GoogleAdmobMediationHelper.h"
#include "monetization/HintManager.h"
#include "monetization/HintPanel.h"
#include "monetization/NoInternetPanel.h"
#include "monetization/WatchVideoAdsButtonUI.h"
#include "support/TestHttpServer.h"

using namespace game;
using namespace monetizationtest;
using engine::GameObject;
namespace ads = engine::ads;

namespace {

class AdsFacadeTest : public MonetizationTest {
 protected:
  void SetUp() override {
    ads::MobileAds::UseTestClock(true);
    ads::Settings().fillDelay = 0;
    ads::Settings().videoSeconds = 0;
    ads::Settings().autoWatch = true;
    gm = CreateGameMaster(0);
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
  testing_support::TestHttpServer server{
      [](const std::string&) { return testing_support::TestHttpServer::Text(200, "OK", "hello"); }};
};

TEST_F(AdsFacadeTest, TestModeUsesTestIdsAndTheTestDevice) {
  auto* f = CreateFacade();
  run->Step(1);
  EXPECT_EQ(f->rewardedVideoId, "test-video");
  EXPECT_EQ(f->bannerId, "test-banner");
  EXPECT_EQ(ads::MobileAds::appId(), f->appId);
  EXPECT_EQ(ads::RewardBasedVideoAd::Instance().lastAdUnitId(), "test-video");
  EXPECT_EQ(ads::RewardBasedVideoAd::Instance().lastRequest().testDevices,
            std::vector<std::string>{"test-device"});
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

// "Watch video" with a video loaded: its loading screen at once, in place of the banner, the video
// after the 1 s delay with its jingle while sound is on, and the music lowered under it until it
// closes. A video closed early pays and reopens nothing; a paid one opens the hint panel again with
// the hint just earned, which pays for that opening: nothing else is spent.
TEST_F(AdsFacadeTest, WatchingShowsTheVideoAtOnceAndAPaidVideoReopensTheHintPanel) {
  auto* f = CreateFacade();
  f->gameObject()->AddComponent<SfxPlayer>()->sfxs = {{"video", "Sounds/ad_jingle"}};
  auto* loading = GameObject::Create("VideoLoading")->AddComponent<TriggerRecorder>();
  loading->gameObject()->SetActive(false);
  f->loadingScreen = loading->gameObject();
  auto* netObj = GameObject::Create("NoInternet");
  netObj->SetActive(false);
  auto* net = netObj->AddComponent<NoInternetPanel>();
  net->probeUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
  netObj->SetActive(true);
  auto* panelObj = GameObject::Create("HintPanel");
  panelObj->SetActive(false);
  auto* panel = panelObj->AddComponent<HintPanel>();
  panel->hintContentTransform = GameObject::Create("Content", &panelObj->transform());
  panel->noHintText = GameObject::Create("NoHint", &panelObj->transform());
  auto* fadeIn = GameObject::Create("FadeIn")->AddComponent<TriggerRecorder>();
  panel->fadeInObj = fadeIn->gameObject();
  panelObj->SetActive(true);
  auto* hints = GameObject::Create("HintManager")->AddComponent<HintManager>();
  // The game master has met the music player already (an empty one, as this scene holds none).
  AudioManager* audio = AudioManager::Instance();
  auto* music = audio->gameObject()->AddComponent<engine::AudioSource>();
  audio->musicSource = music;
  auto& video = ads::RewardBasedVideoAd::Instance();
  auto jingles = [] {
    int n = 0;
    for (auto& root : engine::Engine::Get().scenes.GetActiveScene()->roots()) n += root->name == "SoundEffect";
    return n;
  };

  panel->UpdateUI();
  panel->Show();  // an empty stock: the no-hint text, nothing spent
  ASSERT_TRUE(panel->noHintText->activeSelf());

  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched to the end" : "closed early");
    ads::Settings().autoWatch = false;  // watched to the end or closed early below
    gm->gameSetting.enableSound = watched;
    ASSERT_TRUE(PumpUntil([&] { return net->isInternetConnected && f->IsRewardedVideoLoaded(); }));
    int opened = fadeIn->transitionsBegun, begun = loading->transitionsBegun, sounds = jingles();
    EXPECT_TRUE(f->bannerView->visible());
    panel->ButtonWatchVideoAdsClick();
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << "at once";
    EXPECT_EQ(loading->transitionsBegun, begun + 1);
    EXPECT_FALSE(f->bannerView->visible()) << "the banner does not cover the loading screen";
    EXPECT_FALSE(video.showing());
    EXPECT_EQ(music->ducking, 1.f);
    run->StepSeconds(1.05f);
    EXPECT_FALSE(loading->gameObject()->activeSelf()) << "the video covers the screen now";
    EXPECT_TRUE(f->bannerView->visible()) << "back, under the video";
    ASSERT_TRUE(PumpUntil([&] { return video.showing() && music->ducking < 1; })) << "the music is lowered";
    EXPECT_EQ(jingles(), sounds + (watched ? 1 : 0)) << "the jingle only while sound is on";
    if (watched)
      video.FinishWatching();
    else
      video.CloseVideo();
    ASSERT_TRUE(PumpUntil([&] { return !video.showing() && gm->playerData.TotalHint == (watched ? 1 : 0); }));
    ASSERT_TRUE(PumpUntil([&] { return music->ducking == 1; })) << "the music comes back as the video closes";
    run->StepSeconds(0.5f);
    EXPECT_EQ(fadeIn->transitionsBegun, opened) << "not before the earned hint has come in";
    run->StepSeconds(0.5f);
    EXPECT_EQ(fadeIn->transitionsBegun, opened + (watched ? 1 : 0));
    EXPECT_EQ(gm->playerData.TotalHint, 0);
    EXPECT_EQ(hints->isJustShowHint, watched);
  }
  EXPECT_TRUE(panel->hintContentTransform->activeSelf()) << "the hint itself, not the no-hint text";
  EXPECT_FALSE(panel->noHintText->activeSelf());
  panel->Show();
  EXPECT_EQ(gm->playerData.TotalHint, 0) << "this visit is paid for";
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
  float start = engine::Time().time;
  std::vector<std::pair<float, int>> loads;  // seconds since the first failures, loads so far
  int last = 3;
  for (int s = 0; s < 1000; ++s) {
    ads::MobileAds::AdvanceTestClock(0);
    ASSERT_EQ(ads::MobileAds::answeredLoads(), ads::MobileAds::loadRequests());
    run->StepSeconds(0.1f);
    if (int n = ads::MobileAds::loadRequests(); n != last) {
      loads.emplace_back(engine::Time().time - start, n - last);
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
