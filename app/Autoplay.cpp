#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameStart.h"
#include "app/LevelProfile.h"
#include "app/SolutionPlayer.h"
#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlFrontend.h"
#include "persistence/Helper.h"
#include "persistence/SaverLoader.h"

namespace game::autoplay {

namespace {

// Longest a play may run past its own steps before it counts as stuck.
constexpr float kStuckSeconds = 60;
// A little longer than the congratulations panel takes to open after a solved level.
constexpr float kCongratsSeconds = 2;
// Longer than the panels take to fade out when the next level comes.
constexpr float kPanelsGoneSeconds = 1;
// How long a play's late reports are waited for.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

// Looked up without the singleton accessor, which would make an empty level manager of its own
// before the main menu has brought the configured one.
engine::GameObject* PlacedLevel() {
  auto* lm = engine::FindObjectOfType<LevelManager>();
  return lm ? lm->currLevelObj.get() : nullptr;
}

namespace {

// Lets the level manager place every level present, also those above the TotalLevel it ships.
void OfferEveryLevel(const std::vector<int>& levels) {
  auto* lm = engine::FindObjectOfType<LevelManager>();
  if (lm && !levels.empty()) lm->TotalLevel = std::max(lm->TotalLevel, levels.back());
}

}  // namespace

bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why) {
  GameStart::Options options;
  options.level = level;
  auto levels = ListLevelTemplates();
  options.highestLevel = levels.empty() ? 0 : levels.back();
  GameStart::Begin(options);
  // The main menu loads in the background: wait for it in wall-clock time, then for the level.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!PlacedLevel() || run.engine().scenes.GetActiveScene()->name != "GameScene") {
    if (std::chrono::steady_clock::now() > giveUp) {
      why = "level " + std::to_string(level) + " did not open from the main menu";
      return false;
    }
    run.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.Step(2);  // the level's scripts start and the UI is laid out
  return true;
}

std::string PlayHeadless(engine::HeadlessRunner& run, const Play& play, float settleSeconds) {
  engine::Ref<engine::GameObject> level = PlacedLevel();
  if (!level) return "no level is placed";
  SolutionPlayer player(play, level);
  const float frame = run.frameTime();
  const float deadline = engine::Time().unscaledTime + kStuckSeconds;
  while (!player.finished()) {
    if (engine::Time().unscaledTime > deadline) return play.name + ": did not finish its steps";
    float start = engine::Time().unscaledTime;
    player.BeforeFrame(start, start + frame, engine::Input());
    run.Step(1);
  }
  if (player.error().empty()) run.StepSeconds(settleSeconds);
  return player.Judge();
}

AutoplayDriver::AutoplayDriver(std::FILE* out) : out_(out) {}
AutoplayDriver::~AutoplayDriver() = default;

void AutoplayDriver::Report(const std::string& why) {
  if (why.empty())
    std::fprintf(out_, "level %d: solved\n", level_);
  else
    std::fprintf(out_, "level %d: FAILED — %s\n", level_, why.c_str());
  std::fflush(out_);
  if (why.empty())
    ++solved_;
  else
    ++failed_;
}

void AutoplayDriver::Finish(float now) {
  player_.reset();
  solution_.reset();
  // After the last level too: its next button brings the end content.
  state_ = Congrats;
  until_ = now + kCongratsSeconds;
}

void AutoplayDriver::OpenNext(float now) {
  OfferEveryLevel(levels_);
  // Each level starts with the phone upright and still, whatever the last play did with it.
  engine::Input().SetAcceleration(engine::InputState::kUpright);
  ++next_;
  auto* lm = engine::FindObjectOfType<LevelManager>();
  if (next_ >= levels_.size()) {
    // As a player: the congratulations panel has opened; its next button brings the end content.
    if (lm) lm->CurrentLevelIndex = std::max(lm->CurrentLevelIndex, lm->TotalLevel);
    LevelEvents::OnRequestNextLevel.Raise();
    state_ = Ending;
    until_ = now + kCongratsSeconds;
    return;
  }
  level_ = levels_[next_];
  // The next button places the level after the current one; past a gap in the numbers the level
  // manager is first set to the one before the next present level.
  if (lm) lm->CurrentLevelIndex = level_ - 1;
  LevelEvents::OnRequestNextLevel.Raise();
  state_ = Opening;
  readyAt_ = -1;
  openDeadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(20);
}

void AutoplayDriver::BeforeFrame(float frameStart, float frameEnd) {
  switch (state_) {
    case Opening: {
      engine::GameObject* placed = PlacedLevel();
      bool ready = placed && placed->name == "Level" + std::to_string(level_) &&
                   engine::Engine::Get().scenes.GetActiveScene()->name == "GameScene";
      if (!ready) {
        readyAt_ = -1;
        // The main menu loads in the background, so the wait is in wall-clock time.
        if (levels_.empty()) {
          Report("there are no levels");
          state_ = Done;
        } else if (!std::binary_search(templates_.begin(), templates_.end(), level_)) {
          Report("no level template LevelPrefabs/level" + std::to_string(level_));
          Finish(frameStart);
        } else if (std::chrono::steady_clock::now() > openDeadline_) {
          Report("level " + std::to_string(level_) + " did not open");
          Finish(frameStart);
        }
        return;
      }
      // Its scripts start and, as a player would, the play waits until the panels of the last level
      // have faded away.
      if (readyAt_ < 0) readyAt_ = frameStart;
      if (frameStart < readyAt_ + kPanelsGoneSeconds) return;
      std::vector<engine::ContentError> errors;
      solution_ = LoadSolution(level_, errors);
      if (!solution_) {
        Report(errors.empty() ? "no solution" : errors[0].ToString());
        Finish(frameStart);
        return;
      }
      player_ = std::make_unique<SolutionPlayer>(solution_->solution, placed);
      state_ = Playing;
      until_ = frameStart + kStuckSeconds;
      [[fallthrough]];
    }
    case Playing:
      player_->BeforeFrame(frameStart, frameEnd, engine::Input());
      if (player_->finished()) {
        state_ = Settling;
        until_ = frameEnd + kSettleSeconds;
      } else if (frameStart > until_) {
        Report(solution_->solution.name + ": did not finish its steps");
        Finish(frameStart);
      }
      return;
    case Settling:
      if (frameStart < until_) return;
      Report(player_->Judge());
      Finish(frameStart);
      return;
    case Congrats:
      if (frameStart < until_) return;
      OpenNext(frameStart);
      return;
    case Ending:
      if (frameStart >= until_) state_ = Done;
      return;
    case Done:
      return;
  }
}

int AutoplayDriver::exitCode() const {
  return failed_ == 0 && solved_ > 0 && static_cast<size_t>(solved_) == levels_.size() ? 0 : 1;
}

int RunAutoplayHeadless(std::FILE* out, std::unique_ptr<engine::PreferenceStore> store,
                        const ProfileSize* profileSize) {
  engine::log::SetMinLevel(engine::log::Level::Warning);
  engine::HeadlessRunner run;
  if (store) run.engine().SetPrefs(std::move(store));
  std::unique_ptr<engine::SdlFrontend> frontend;
  if (profileSize) {
    engine::FrontendOptions fo;
    fo.offscreen = true;
    fo.width = profileSize->width;
    fo.height = profileSize->height;
    std::string err;
    frontend = engine::SdlFrontend::Create(fo, err);
    if (!frontend) {
      std::fprintf(stderr, "mindfold2: %s\n", err.c_str());
      return 1;
    }
  }
  LevelProfile profile(out);
  AutoplayDriver driver(out);
  GameStart::Options options;
  options.level = driver.firstLevel();
  GameStart::Begin(options);
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  int profiled = 0;  // the level the frames are counted for
  while (!driver.done()) {
    float start = engine::Time().unscaledTime;
    auto t0 = Clock::now();
    driver.BeforeFrame(start, start + run.frameTime());  // a level change spawns the level here
    auto t1 = Clock::now();
    run.Step(1);
    auto t2 = Clock::now();
    if (frontend) {
      frontend->Present(engine::RenderModule::Get().drawList());
      auto t3 = Clock::now();
      // The frames of the start (the loading scene and the main menu, while the first level opens)
      // belong to no level.
      bool started = profiled != 0 || !driver.changing();
      if (started && driver.level() != profiled) {
        profile.BeginLevel(driver.level(), profiled != 0);
        profiled = driver.level();
      }
      if (started) {
        if (driver.changing()) profile.AddChange(ms(t0, t3));
        profile.AddFrame(ms(t1, t2), ms(t2, t3));
      }
    }
    if (driver.waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (frontend) profile.Finish();
  return driver.exitCode();
}

std::unique_ptr<engine::PreferenceStore> OpenStoreWithRecords(const std::filesystem::path& dir,
                                                              const PlayerData& player,
                                                              const GameSetting& setting) {
  std::string error;
  auto store = engine::SqlitePreferenceStore::Open(dir / engine::kPreferenceFileName, error);
  if (!store) {
    engine::log::Error("AUTOPLAY: {}", error);
    return nullptr;
  }
  std::string err;
  auto playerText = Helper::Serialize(player, err);
  auto settingText = Helper::Serialize(setting, err);
  if (!playerText || !settingText || !store->Set(SaverLoader::PLAYER_DATA, *playerText) ||
      !store->Set(SaverLoader::SETTING_KEY, *settingText))
    return nullptr;
  return store;
}

std::unique_ptr<engine::PreferenceStore> OpenReturningPlayerStore(const std::filesystem::path& dir) {
  PlayerData player;
  player.PlayGameCount = 2;
  return OpenStoreWithRecords(dir, player, GameSetting{});
}

}  // namespace game::autoplay
