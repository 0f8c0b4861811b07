#pragma once
// The game's only contact with the advertising network (the house-ads stand-in of engine/ads): the
// banner at the bottom of the game view, the rewarded video that pays one hint, an interstitial that
// is requested but never shown. Failed banner and video loads are retried every 30 s. The network
// raises its events on its own thread; each is handed to the main thread and handled there, in the
// order the events arrived. The video starts with a jingle (an SfxPlayer on the same object, sound
// "video", so it follows the sound setting), and a video that paid opens the hint panel again when
// it closes: the hint just earned is the one that opening spends, if this visit has not paid yet.
#include <memory>
#include <string>

#include "engine/ads/MobileAds.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace game {

class GoogleAdmobMediationHelper : public engine::Component {
 public:
  static inline engine::Ref<GoogleAdmobMediationHelper> Instance;

  // Identifiers: configuration on the scene object (placeholders of the real shape; none is secret).
  std::string testBannerId;
  std::string testInterstitialId;
  std::string testRewardedVideoId;
  std::string testDeviceId;
  bool publishingApp = false;
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedVideoId;
  // How the house-ads network fills ("delay", "delay:SECONDS", "never", "fail:N"); --ads-fill wins.
  std::string fill = "delay";

  // Scene value: what the player sees from pressing "Watch video" until the video is up (the delay of
  // DiplayRewardVideo); its transitions are begun as it shows.
  engine::Ref<engine::GameObject> loadingScreen;

  std::unique_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<engine::ads::InterstitialAd> interstitial;
  engine::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsRewardedVideoLoaded() const;
  void DiplayRewardVideo(float delayTime);
  void DiplayRewardVideo();
  bool IsInterstitialLoaded() const;
  void LoadIntestellarAds();
  void ShowBannerAds();
  void HideBanerAds();
  void RequestBanner();
  void RequestRewardBasedVideo();
  void RequestInterstitial();

  // Handlers, on the main thread.
  void HandleOnBannerAdFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

 private:
  engine::ads::AdRequest BuildRequest() const;
  void ShowLoadingScreen(bool on);
  void LowerMusic(bool lowered);
  bool duplicate_ = false;
  bool paidThisShow_ = false;  // the video on screen has paid its reward
  bool musicLowered_ = false;  // the music is lowered under the video on screen
};

}  // namespace game
