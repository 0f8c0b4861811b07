/*
 * Runs the banner, the rewarded video and the interstitial for a single live instance. Awake picks
 * that instance and marks any newcomer as a duplicate, for which Start and OnDestroy then do
 * nothing. Start settles the ids, creates the ad objects with their handlers and only then sends
 * the first requests. During a video the handlers work through paidThisShow_: the start clears it,
 * the reward sets it, and the close reads it to decide whether the hint panel opens. Each attempt
 * to show a video or an interstitial is followed by a request for the next one.
 */
#include "monetization/GoogleAdmobMediationHelper.h"

#include <sstream>

#include "core/GameMaster.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "feedback/AudioManager.h"
#include "feedback/MobileDebugHelper.h"
#include "feedback/SfxPlayer.h"
#include "monetization/HintPanel.h"
#include "monetization/WatchVideoAdsButtonUI.h"

namespace game {

using namespace engine::ads;

void GoogleAdmobMediationHelper::Awake() {
  // An instance already waiting to be destroyed does not block its successor, which takes over
  // Instance here.
  if (Instance && Instance.get() != this && !Instance->gameObject()->destroyPending()) {
    // Destroying the object does not by itself keep its other callbacks from running. Without the
    // flag, OnDestroy of the duplicate would clear the handlers of the video object that the live
    // instance shares.
    duplicate_ = true;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void GoogleAdmobMediationHelper::Start() {
  if (duplicate_) return;
  // Overwrites the configured ids, so it has to run before the ad objects below are built from
  // them.
  if (!publishingApp) {
    bannerId = testBannerId;
    interstitialId = testInterstitialId;
    rewardedVideoId = testRewardedVideoId;
  }
  if (!Settings().fromCommandLine && !ParseFillSetting(fill, Settings()))
    engine::log::Warning("ADS: fill setting \"{}\" is not delay, delay:SECONDS, never or fail:N; kept {}", fill,
                         "the default");
  MobileAds::Initialize(appId);

  // Every network event goes through the dispatcher: handled on the main thread, in arrival order,
  // and only while this facade lives.
  engine::Ref<GoogleAdmobMediationHelper> self(this);
  engine::Dispatcher* dispatcher = &engine::Engine::Get().dispatcher;
  // The network's thread only queues the call. self is tested inside the queued function, just
  // before the handler runs, because the facade may go between the event and its handling.
  auto post = [self, dispatcher](std::function<void(GoogleAdmobMediationHelper&)> fn) {
    dispatcher->Post([self, fn] {
      if (self) fn(*self.get());
    });
  };

  bannerView = std::make_unique<BannerView>(bannerId, AdSize::Banner(), AdPosition::Bottom);
  // The message is captured as a copy, since the reference need not be valid any more when the
  // queued call runs.
  bannerView->OnAdFailedToLoad = [post](const std::string& m) {
    post([m](GoogleAdmobMediationHelper& h) { h.HandleOnBannerAdFailedToLoad(m); });
  };

  rewardBasedVideo = &RewardBasedVideoAd::Instance();
  RewardBasedVideoAd::Handlers handlers;
  handlers.OnAdLoaded = [post] { post([](auto& h) { h.HandleRewardBasedVideoLoaded(); }); };
  handlers.OnAdFailedToLoad = [post](const std::string& m) {
    post([m](auto& h) { h.HandleRewardBasedVideoFailedToLoad(m); });
  };
  // Opening changes nothing here; the music and the paid flag wait for the started event.
  handlers.OnAdOpening = [post] { post([](auto&) {}); };
  handlers.OnAdStarted = [post] { post([](auto& h) { h.HandleRewardBasedVideoStarted(); }); };
  handlers.OnAdRewarded = [post](const Reward& r) { post([r](auto& h) { h.HandleRewardBasedVideoRewarded(r); }); };
  handlers.OnAdClosed = [post] { post([](auto& h) { h.HandleRewardBasedVideoClosed(); }); };
  handlers.OnAdLeavingApplication = [post] { post([](auto& h) { h.HandleRewardBasedVideoLeftApplication(); }); };
  rewardBasedVideo->SetHandlers(std::move(handlers));

  interstitial = std::make_unique<InterstitialAd>(interstitialId);

  // Requests come last, so that even a load event raised at once finds its handler in place.
  RequestBanner();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void GoogleAdmobMediationHelper::OnDestroy() {
  if (duplicate_) return;
  // Gives the music back if the facade goes while a video is on screen; otherwise it has no
  // effect.
  LowerMusic(false);
  // The shared video object outlives the facade: its handlers must not reach a dead one.
  if (rewardBasedVideo) rewardBasedVideo->SetHandlers({});
  bannerView.reset();
  interstitial.reset();
}

// The three request methods all build through here, so each request names the test device as long
// as publishingApp is false.
AdRequest GoogleAdmobMediationHelper::BuildRequest() const {
  AdRequest::Builder b;
  if (!publishingApp) b.AddTestDevice(testDeviceId);
  return b.Build();
}

bool GoogleAdmobMediationHelper::IsRewardedVideoLoaded() const {
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

// Checks for a loaded video twice: now, to decide on the loading screen, and again when the timer
// fires, as the answer may have changed. If no video is there by then, the loading screen goes
// away and only a new request is made.
void GoogleAdmobMediationHelper::DiplayRewardVideo(float delayTime) {
  // The player pressed for a video: show that it is coming rather than the bare level.
  if (delayTime > 0 && IsRewardedVideoLoaded()) ShowLoadingScreen(true);
  engine::Ref<GoogleAdmobMediationHelper> self(this);
  engine::Engine::Get().timers.Once(this, delayTime, [self] {
    if (!self) return;
    self->ShowLoadingScreen(false);  // the video covers the screen from this frame on
    if (self->IsRewardedVideoLoaded()) self->rewardBasedVideo->Show();
    self->RequestRewardBasedVideo();
  });
}

// Shows the video at once, without a timer or loading screen; with none loaded it just requests
// one.
void GoogleAdmobMediationHelper::DiplayRewardVideo() {
  if (IsRewardedVideoLoaded()) rewardBasedVideo->Show();
  RequestRewardBasedVideo();
}

void GoogleAdmobMediationHelper::ShowLoadingScreen(bool on) {
  engine::GameObject* screen = loadingScreen.get();
  // Acts on a change only. The delayed show passes false even when the screen never came up, and
  // without this test that would call ShowBannerAds and could bring back a banner hidden
  // elsewhere.
  if (!screen || screen->activeSelf() == on) return;
  screen->SetActive(on);
  // The banner sits above the game's own drawing: it goes while the loading screen stands for the
  // video, which covers it in its turn.
  if (on) {
    HideBanerAds();
    engine::InvokeOperation(screen, "BeginTransitions");
  } else {
    ShowBannerAds();
  }
}

bool GoogleAdmobMediationHelper::IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

// With nothing loaded, a call shows nothing and only sends a request, so a later call may have an
// interstitial to show.
void GoogleAdmobMediationHelper::LoadIntestellarAds() {
  if (IsInterstitialLoaded()) interstitial->Show();
  RequestInterstitial();
}

void GoogleAdmobMediationHelper::ShowBannerAds() {
  if (bannerView) bannerView->Show();
}
void GoogleAdmobMediationHelper::HideBanerAds() {
  if (bannerView) bannerView->Hide();
}

void GoogleAdmobMediationHelper::RequestBanner() {
  if (bannerView) bannerView->LoadAd(BuildRequest());
}
void GoogleAdmobMediationHelper::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(BuildRequest(), rewardedVideoId);
}
void GoogleAdmobMediationHelper::RequestInterstitial() {
  if (interstitial) interstitial->LoadAd(BuildRequest());
}

void GoogleAdmobMediationHelper::HandleOnBannerAdFailedToLoad(const std::string& message) {
  engine::Ref<GoogleAdmobMediationHelper> self(this);
  // A retry that fails comes back to this handler and sets the next timer, so the attempts go on
  // until a banner loads or the facade goes.
  engine::Engine::Get().timers.Once(this, 30.f, [self] {
    if (self) self->RequestBanner();
  });
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoLoaded() {
  if (auto* button = WatchVideoAdsButtonUI::Instance()) button->ShowRewardedAdsAreReady();
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  // The button may be absent at this moment; the retry below is set either way.
  if (auto* button = WatchVideoAdsButtonUI::Instance()) button->ShowLoadingAdsText();
  engine::Ref<GoogleAdmobMediationHelper> self(this);
  engine::Engine::Get().timers.Once(this, 30.f, [self] {
    if (self) self->RequestRewardBasedVideo();
  });
}

void GoogleAdmobMediationHelper::LowerMusic(bool lowered) {
  // Passes on changes only: a close without a start leaves the audio manager alone, and a second
  // start does not lower the music again.
  if (lowered == musicLowered_) return;
  musicLowered_ = lowered;
  if (auto* audio = AudioManager::Instance()) audio->LowerMusic(lowered);
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoStarted() {
  // Cleared at the start as well as on closing, so a payment left over from an earlier video
  // cannot open the hint panel after this one.
  paidThisShow_ = false;
  LowerMusic(true);  // the video has its own sound
  if (auto* sound = gameObject()->GetComponent<SfxPlayer>()) sound->PlaySfx("video");
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoRewarded(const Reward& reward) {
  paidThisShow_ = true;
  std::ostringstream amount;
  // Streaming drops needless zeros: an amount of 1.0 is written as "1", where std::to_string would
  // give "1.000000".
  amount << reward.amount;  // the default conversion of a double to text
  engine::log::Info("HandleRewardBasedVideoRewarded event received for {} {}", amount.str(), reward.type);
  MobileDebugHelper::Write("\n Ads=> HandleRewardBasedVideoRewarded()" + amount.str() + " " + reward.type);
  // The hint is granted on the reward event itself; closing the video later only opens the panel.
  if (GameMaster* gm = GameMaster::Instance.get()) gm->GetHintFromRewardVideo();
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoClosed() {
  // Comes before the paid test, so the music also returns after a video that was closed early.
  LowerMusic(false);
  if (!paidThisShow_) return;  // closed early: nothing was paid for, nothing to show
  paidThisShow_ = false;
  if (auto* panel = HintPanel::Instance()) panel->ShowAgainAfterReward();
}

void GoogleAdmobMediationHelper::HandleRewardBasedVideoLeftApplication() {
  engine::log::Info("HandleRewardBasedVideoLeftApplication event received");
}

MF_REGISTER(GoogleAdmobMediationHelper) {
  r.field("testBannerId", &GoogleAdmobMediationHelper::testBannerId);
  r.field("testInterstitialId", &GoogleAdmobMediationHelper::testInterstitialId);
  r.field("testRewardedVideoId", &GoogleAdmobMediationHelper::testRewardedVideoId);
  r.field("testDeviceId", &GoogleAdmobMediationHelper::testDeviceId);
  r.field("publishingApp", &GoogleAdmobMediationHelper::publishingApp);
  r.field("appId", &GoogleAdmobMediationHelper::appId);
  r.field("bannerId", &GoogleAdmobMediationHelper::bannerId);
  r.field("interstitialId", &GoogleAdmobMediationHelper::interstitialId);
  r.field("rewardedVideoId", &GoogleAdmobMediationHelper::rewardedVideoId);
  r.field("fill", &GoogleAdmobMediationHelper::fill);
  r.field("loadingScreen", &GoogleAdmobMediationHelper::loadingScreen);
  r.op("ShowBannerAds", &GoogleAdmobMediationHelper::ShowBannerAds);
  r.op("HideBanerAds", &GoogleAdmobMediationHelper::HideBanerAds);
  r.op("LoadIntestellarAds", &GoogleAdmobMediationHelper::LoadIntestellarAds);
}

}  // namespace game
