#pragma once
// The advertising stand-in: a local house-ads network with the shape of a mobile ads SDK. Ads
// "load" on the network's own thread after a delay, or fail, as AdsSettings says; every event is
// raised on that thread, as a real SDK does, so callers must hand it to the main thread themselves.
// Where there are no threads (ThreadsAvailable), the same tasks run on the main thread at the
// start of a frame, and callers' hand-over works unchanged.
//
//   MobileAds::Initialize(appId);
//   auto& video = RewardBasedVideoAd::Instance();
//   video.OnAdLoaded = [] { ... };                       // runs on the ads thread
//   video.LoadAd(AdRequest::Builder().AddTestDevice(id).Build(), adUnitId);
//   if (video.IsLoaded()) video.Show();
//
// In the window a shown video is a full-screen house ad with a countdown and a close button
// (HouseAdOverlay); watching to the end pays the reward, closing early does not. Without a window
// (autoWatch) a shown video plays to the end by itself after videoSeconds.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::ads {

enum class FillMode {
  AfterDelay,    // every load fills after fillDelay seconds
  Never,         // every load fails
  FailThenFill,  // the first failCount loads fail, later ones fill
};

struct AdsSettings {
  FillMode fill = FillMode::AfterDelay;
  float fillDelay = 2.0f;        // seconds of the network's time before a load answers
  int failCount = 2;             // for FailThenFill
  float videoSeconds = 5.0f;     // length of a house-ad video
  bool autoWatch = false;        // no window: a shown video plays to its end by itself
  double rewardAmount = 1;       // what a watched video pays
  bool fromCommandLine = false;  // set by --ads-fill: the scene's own fill setting gives way
};
AdsSettings& Settings();
// "delay", "delay:SECONDS", "never", "fail:N" (FailThenFill with N failures). False if malformed.
bool ParseFillSetting(const std::string& text, AdsSettings& out);

class AdRequest {
 public:
  std::vector<std::string> testDevices;
  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& AddTestDevice(const std::string& id) {
    request_.testDevices.push_back(id);
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

struct Reward {
  std::string type = "hint";
  double amount = 1;
};

class MobileAds {
 public:
  static void Initialize(const std::string& appId);
  static bool initialized();
  static std::string appId();
  // Loads answered so far (for tests): how many loads of any kind were asked for.
  static int loadRequests();
  // Loads the network has answered (filled or failed) so far.
  static int answeredLoads();
  // Stops the network's thread and drops pending answers. Each engine's world has a network of its
  // own, which stops with it.
  static void Reset();
  // For tests: while the test clock is on, the network's time (load delays, the video's length and
  // countdown) stands still but for AdvanceTestClock, which returns once every answer due by the new
  // time has run, on the network's thread as always. Switching drops pending answers; Reset keeps
  // the clock chosen, a new world starts on the real one.
  static void UseTestClock(bool on);
  static void AdvanceTestClock(double seconds);
};

enum class AdPosition { Top, Bottom };
struct AdSize {
  int width = 320, height = 50;
  static AdSize Banner() { return {320, 50}; }
};

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();

  // Set the handlers before the first LoadAd; they run on the ads thread.
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  bool loaded() const;
  bool visible() const;
  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // The banner currently on screen, if any (drawn by HouseAdOverlay).
  static BannerView* Current();

  struct State;

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<State> state_;
};

struct AdsNetwork;

class RewardBasedVideoAd {
 public:
  // The SDK's single shared rewarded-video object (one per engine world).
  static RewardBasedVideoAd& Instance();

  struct Handlers {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdStarted;
    std::function<void(const Reward&)> OnAdRewarded;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
  };
  // Replaces every handler at once (they are read on the ads thread).
  void SetHandlers(Handlers h);

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  void Show();
  bool showing() const;
  // Request details of the last load (tests and the overlay).
  std::string lastAdUnitId() const;
  AdRequest lastRequest() const;

  // Called by the overlay: the player watched to the end (pays the reward) or closed the ad.
  void FinishWatching();
  void CloseVideo();
  float secondsLeft() const;  // of the video being shown
  void ClearHandlers();

 private:
  friend struct AdsNetwork;
  explicit RewardBasedVideoAd(AdsNetwork& network) : network_(network) {}
  AdsNetwork& network_;
  mutable std::mutex mutex_;
  Handlers h_;
  bool loaded_ = false, showing_ = false;
  double showStarted_ = 0;
  double reward_ = 1;  // what the video being shown pays, as the settings said when it began
  std::string adUnitId_;
  AdRequest request_;
};

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();

  // Set the handlers before the first LoadAd; they run on the ads thread.
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  const std::string& adUnitId() const { return adUnitId_; }

  struct State;

 private:
  std::string adUnitId_;
  std::shared_ptr<State> state_;
};

}  // namespace engine::ads
