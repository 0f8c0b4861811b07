#include "engine/ads/MobileAds.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/base/Assert.h"
#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/base/Threading.h"
#include "engine/object/EngineModule.h"

namespace engine::ads {

namespace {

using Clock = std::chrono::steady_clock;

// Where there are no threads, the network's due tasks run at the start of each frame (what their
// handlers hand to the dispatcher runs in the next one, as from the network's thread).
class AdsFrameStep : public EngineModule {
 public:
  int order() const override { return -200; }
  void PreUpdate() override;
};

}  // namespace

// Runs the network's tasks at their due time, in due order: on the network's own thread, or, where
// there are no threads, on the main thread at the start of each frame (AdsFrameStep).
class AdsThread {
 public:
  ~AdsThread() { Stop(); }

  // The network's time: real, or a test's hand-turned clock (UseTestClock).
  std::atomic<bool> testClock{false};
  std::atomic<double> testNow{0};
  double Now() const {
    if (testClock) return testNow;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }

  void Post(double delaySeconds, std::function<void()> fn) {
    bool stepped = !ThreadsAvailable();
    {
      std::lock_guard lock(m_);
      if (!stepped && !thread_.joinable()) {
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
      }
      tasks_.emplace(Now() + std::max(0.0, delaySeconds), std::move(fn));
      cv_.notify_all();
    }
    if (stepped)
      if (ModuleList* modules = FindModules()) modules->GetOrAdd<AdsFrameStep>();
  }

  // The single-threaded form: runs every task due by now on the calling thread, including the ones
  // those tasks post for the same moment.
  void RunDue() {
    std::unique_lock lock(m_);
    while (!tasks_.empty() && tasks_.begin()->first <= Now()) {
      auto fn = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
      lock.unlock();
      fn();
      lock.lock();
    }
  }

  // Moves the test clock on and waits until every task due by then has run, including the ones
  // those tasks post for the same moment.
  void Advance(double seconds) {
    std::unique_lock lock(m_);
    testNow = testNow + std::max(0.0, seconds);
    if (!thread_.joinable()) {
      lock.unlock();
      RunDue();
      return;
    }
    cv_.notify_all();
    idle_.wait(lock, [this] {
      return stop_ || !thread_.joinable() || (!running_ && (tasks_.empty() || tasks_.begin()->first > Now()));
    });
  }

  void Stop() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
      tasks_.clear();
      cv_.notify_all();
      idle_.notify_all();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  }

 private:
  void Run() {
    std::unique_lock lock(m_);
    while (!stop_) {
      if (tasks_.empty()) {
        cv_.wait(lock);
        continue;
      }
      auto it = tasks_.begin();
      double wait = it->first - Now();
      if (wait > 0) {
        if (testClock)
          cv_.wait(lock);  // until the test moves the clock
        else
          cv_.wait_for(lock, std::chrono::duration<double>(wait));
        continue;
      }
      auto fn = std::move(it->second);
      tasks_.erase(it);
      running_ = true;
      lock.unlock();
      fn();
      lock.lock();
      running_ = false;
      idle_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::condition_variable idle_;  // a task has run (AdvanceTestClock waits on it)
  bool running_ = false;
  std::multimap<double, std::function<void()>> tasks_;
  std::thread thread_;
  bool stop_ = false;
};

// One world's network: what it has been asked, the banner on screen, the rewarded video, and its
// thread. Everything on the network's thread reaches the network through a pointer it was given,
// never through the current world.
struct AdsNetwork {
  ~AdsNetwork() { thread.Stop(); }  // first: its tasks point into the rest

  std::mutex m;
  bool initialized = false;
  std::string appId;
  int loads = 0;
  std::atomic<int> answered{0};
  BannerView* banner = nullptr;
  RewardBasedVideoAd video{*this};
  AdsThread thread;
};

namespace {

AdsNetwork& Network() { return Context().state<AdsNetwork>(); }

void AdsFrameStep::PreUpdate() { Network().thread.RunDue(); }

// Decides a load's outcome now, so answers come in the order loads were asked for.
bool NextLoadFills(AdsNetwork& net) {
  std::lock_guard lock(net.m);
  int index = net.loads++;
  switch (Settings().fill) {
    case FillMode::AfterDelay:
      return true;
    case FillMode::Never:
      return false;
    case FillMode::FailThenFill:
      return index >= Settings().failCount;
  }
  return true;
}

template <class F>
void CallIf(const F& f) {
  if (f) f();
}

// Answers a banner's or interstitial's load on the ads thread, unless the object is gone by then.
template <class State>
void AnswerLoad(const std::shared_ptr<State>& state) {
  AdsNetwork& net = Network();
  bool fills = NextLoadFills(net);
  net.thread.Post(Settings().fillDelay, [st = state, fills, &net] {
    std::unique_lock lock(st->m);
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailed;
    if (st->alive) {
      st->loaded = fills;
      onLoaded = st->owner->OnAdLoaded;
      onFailed = st->owner->OnAdFailedToLoad;
    }
    lock.unlock();
    if (fills)
      CallIf(onLoaded);
    else if (onFailed)
      onFailed("No fill");
    ++net.answered;
  });
}

}  // namespace

AdsSettings& Settings() { return Context().state<AdsSettings>(); }

bool ParseFillSetting(const std::string& text, AdsSettings& out) {
  auto number = [](const std::string& s, double& v) {
    try {
      size_t used = 0;
      v = std::stod(s, &used);
      return used == s.size() && v >= 0 && v < 1e6;
    } catch (...) {
      return false;
    }
  };
  double v = 0;
  if (text == "delay") {
    out.fill = FillMode::AfterDelay;
    return true;
  }
  if (text.rfind("delay:", 0) == 0 && number(text.substr(6), v)) {
    out.fill = FillMode::AfterDelay;
    out.fillDelay = static_cast<float>(v);
    return true;
  }
  if (text == "never") {
    out.fill = FillMode::Never;
    return true;
  }
  if (text.rfind("fail:", 0) == 0 && number(text.substr(5), v) && v == static_cast<int>(v)) {
    out.fill = FillMode::FailThenFill;
    out.failCount = static_cast<int>(v);
    return true;
  }
  return false;
}

void MobileAds::Initialize(const std::string& appId) {
  {
    AdsNetwork& net = Network();
    std::lock_guard lock(net.m);
    net.initialized = true;
    net.appId = appId;
  }
  log::Info("ADS: house-ads network initialised for {}", appId);
  InstallHouseAdOverlay();
}
bool MobileAds::initialized() {
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  return net.initialized;
}
std::string MobileAds::appId() {
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  return net.appId;
}
int MobileAds::answeredLoads() { return Network().answered; }
int MobileAds::loadRequests() {
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  return net.loads;
}
void MobileAds::UseTestClock(bool on) {
  AdsThread& thread = Network().thread;
  thread.Stop();  // tasks timed on the other clock would fall due at random
  thread.testNow = 0;
  thread.testClock = on;
}

void MobileAds::AdvanceTestClock(double seconds) {
  AdsThread& thread = Network().thread;
  MF_ASSERT(thread.testClock, "AdvanceTestClock without UseTestClock");
  thread.Advance(seconds);
}

void MobileAds::Reset() {
  AdsNetwork& net = Network();
  net.thread.Stop();
  {
    std::lock_guard lock(net.m);
    net.initialized = false;
    net.appId.clear();
    net.loads = 0;
    net.answered = 0;
  }
  net.video.ClearHandlers();
}

// ---- banner -------------------------------------------------------------------------------------

struct BannerView::State {
  std::mutex m;
  bool alive = true, loaded = false, visible = true;
  BannerView* owner = nullptr;
};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), state_(std::make_shared<State>()) {
  state_->owner = this;
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  net.banner = this;
}

BannerView::~BannerView() {
  {
    std::lock_guard lock(state_->m);
    state_->alive = false;
  }
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  if (net.banner == this) net.banner = nullptr;
}

void BannerView::LoadAd(const AdRequest&) { AnswerLoad(state_); }

void BannerView::Show() {
  std::lock_guard lock(state_->m);
  state_->visible = true;
}
void BannerView::Hide() {
  std::lock_guard lock(state_->m);
  state_->visible = false;
}
bool BannerView::loaded() const {
  std::lock_guard lock(state_->m);
  return state_->loaded;
}
bool BannerView::visible() const {
  std::lock_guard lock(state_->m);
  return state_->visible;
}
BannerView* BannerView::Current() {
  AdsNetwork& net = Network();
  std::lock_guard lock(net.m);
  return net.banner;
}

// ---- rewarded video -----------------------------------------------------------------------------

RewardBasedVideoAd& RewardBasedVideoAd::Instance() { return Network().video; }

void RewardBasedVideoAd::SetHandlers(Handlers h) {
  std::lock_guard lock(mutex_);
  h_ = std::move(h);
}

void RewardBasedVideoAd::ClearHandlers() {
  std::lock_guard lock(mutex_);
  h_ = {};
  loaded_ = showing_ = false;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  {
    std::lock_guard lock(mutex_);
    adUnitId_ = adUnitId;
    request_ = request;
  }
  bool fills = NextLoadFills(network_);
  network_.thread.Post(Settings().fillDelay, [this, fills] {
    std::unique_lock lock(mutex_);
    if (fills) loaded_ = true;
    auto onLoaded = h_.OnAdLoaded;
    auto onFailed = h_.OnAdFailedToLoad;
    lock.unlock();
    if (fills)
      CallIf(onLoaded);
    else if (onFailed)
      onFailed("No fill");
    ++network_.answered;
  });
}

bool RewardBasedVideoAd::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool RewardBasedVideoAd::showing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

std::string RewardBasedVideoAd::lastAdUnitId() const {
  std::lock_guard lock(mutex_);
  return adUnitId_;
}
AdRequest RewardBasedVideoAd::lastRequest() const {
  std::lock_guard lock(mutex_);
  return request_;
}

float RewardBasedVideoAd::secondsLeft() const {
  std::lock_guard lock(mutex_);
  if (!showing_) return 0;
  return static_cast<float>(std::max(0.0, Settings().videoSeconds - (network_.thread.Now() - showStarted_)));
}

void RewardBasedVideoAd::Show() {
  {
    std::lock_guard lock(mutex_);
    if (!loaded_ || showing_) return;
    loaded_ = false;  // a video plays once
    showing_ = true;
    showStarted_ = network_.thread.Now();
    reward_ = Settings().rewardAmount;
  }
  network_.thread.Post(0, [this] {
    std::unique_lock lock(mutex_);
    auto opening = h_.OnAdOpening;
    auto started = h_.OnAdStarted;
    lock.unlock();
    CallIf(opening);
    CallIf(started);
  });
  if (Settings().autoWatch) network_.thread.Post(Settings().videoSeconds, [this] { FinishWatching(); });
}

void RewardBasedVideoAd::FinishWatching() {
  std::unique_lock lock(mutex_);
  if (!showing_) return;
  showing_ = false;
  auto rewarded = h_.OnAdRewarded;
  auto closed = h_.OnAdClosed;
  double amount = reward_;
  lock.unlock();
  network_.thread.Post(0, [rewarded, closed, amount] {
    if (rewarded) rewarded(Reward{"hint", amount});
    CallIf(closed);
  });
}

void RewardBasedVideoAd::CloseVideo() {
  std::unique_lock lock(mutex_);
  if (!showing_) return;
  showing_ = false;
  auto closed = h_.OnAdClosed;
  lock.unlock();
  network_.thread.Post(0, [closed] { CallIf(closed); });
}

// ---- interstitial -------------------------------------------------------------------------------

struct InterstitialAd::State {
  std::mutex m;
  bool alive = true, loaded = false;
  InterstitialAd* owner = nullptr;
};

InterstitialAd::InterstitialAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), state_(std::make_shared<State>()) {
  state_->owner = this;
}

InterstitialAd::~InterstitialAd() {
  std::lock_guard lock(state_->m);
  state_->alive = false;
}

void InterstitialAd::LoadAd(const AdRequest&) { AnswerLoad(state_); }

bool InterstitialAd::IsLoaded() const {
  std::lock_guard lock(state_->m);
  return state_->loaded;
}

void InterstitialAd::Show() {
  std::unique_lock lock(state_->m);
  if (!state_->loaded) return;
  state_->loaded = false;
  auto st = state_;
  lock.unlock();
  Network().thread.Post(0, [st] {
    std::unique_lock l(st->m);
    if (!st->alive) return;
    auto closed = st->owner->OnAdClosed;
    l.unlock();
    CallIf(closed);
  });
}

}  // namespace engine::ads
