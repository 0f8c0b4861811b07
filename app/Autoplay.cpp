#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameStart.h"
#include "app/SolutionPlayer.h"
#include "engine/object/Scene.h"
#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace game::autoplay {

namespace {

// Longest a play may run past its own steps before it counts as stuck.
constexpr float kStuckSeconds = 60;
// A little longer than the congratulations panel takes to open after a solved level.
constexpr float kCongratsSeconds = 2;

}  // namespace

// Looked up without the singleton accessor, which would make an empty level manager of its own
// before the main menu has brought the configured one.
engine::GameObject* PlacedLevel() {
  auto* lm = engine::FindObjectOfType<LevelManager>();
  return lm ? lm->currLevelObj.get() : nullptr;
}

int TotalLevels() {
  auto* lm = engine::FindObjectOfType<LevelManager>();
  return lm ? lm->TotalLevel : 0;
}

bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why) {
  GameStart::Options options;
  options.level = level;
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
  const float deadline = engine::Time.unscaledTime + kStuckSeconds;
  while (!player.finished()) {
    if (engine::Time.unscaledTime > deadline) return play.name + ": did not finish its steps";
    float start = engine::Time.unscaledTime;
    player.BeforeFrame(start, start + frame, engine::Input);
    run.Step(1);
  }
  if (player.error().empty()) run.StepSeconds(settleSeconds);
  return player.Judge();
}

int RunAutoplay(bool headless) {
  engine::log::SetMinLevel(engine::log::Level::Warning);
  engine::HeadlessRunner run;
  std::string why;
  int total = 0;
  bool allSolved = true;
  for (int level = 1; total == 0 || level <= total; ++level) {
    std::string result;
    if (level == 1 && !OpenLevel(run, 1, why)) {
      result = why;
    } else {
      total = TotalLevels();
      std::vector<engine::ContentError> errors;
      auto solution = LoadSolution(level, errors);
      if (!solution) result = errors.empty() ? "no solution" : errors[0].ToString();
      else result = PlayHeadless(run, solution->solution);
    }
    if (result.empty()) std::printf("level %d: solved\n", level);
    else std::printf("level %d: FAILED — %s\n", level, result.c_str());
    std::fflush(stdout);
    allSolved = allSolved && result.empty();
    if (total == 0) break;
    if (level < total) {
      // As a player: the congratulations panel opens 1.5 s after a solved level, then its next
      // button asks for the next level.
      run.StepSeconds(kCongratsSeconds);
      LevelEvents::OnRequestNextLevel.Raise();
      run.Step(2);
    }
  }
  return allSolved && total > 0 ? 0 : 1;
}

}  // namespace game::autoplay
