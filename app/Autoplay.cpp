#include "app/Autoplay.h"

#include <cstdio>
#include <filesystem>

#include "app/SolutionPlayer.h"
#include "core/GameMaster.h"
#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace game::autoplay {

namespace {

// Longest a play may run past its own steps before it counts as stuck.
constexpr float kStuckSeconds = 60;

}  // namespace

engine::GameObject* PlacedLevel() {
  LevelManager* lm = LevelManager::Instance();
  return lm ? lm->currLevelObj.get() : nullptr;
}

int TotalLevels() {
  LevelManager* lm = LevelManager::Instance();
  return lm ? lm->TotalLevel : 0;
}

bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why) {
  run.engine().scenes.CreateEmptyScene("GameScene");
  LevelManager* lm = LevelManager::Instance();
  if (!lm) {
    why = "no level manager";
    return false;
  }
  if (lm->TotalLevel == 0) {
    // No scene has configured the level manager: count the level templates.
    std::string err;
    while (true) {
      auto file = engine::Resources::ResolvePath("LevelPrefabs/level" + std::to_string(lm->TotalLevel + 1), ".json", err);
      if (!file || !std::filesystem::exists(*file)) break;
      ++lm->TotalLevel;
    }
  }
  lm->CurrentLevelIndex = level;
  lm->StartLevel();
  run.Step(2);  // the level's scripts start, the UI is laid out
  if (!PlacedLevel()) {
    why = "level " + std::to_string(level) + " was not placed";
    return false;
  }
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
      // On to the next level as the congratulations panel's next button does.
      LevelEvents::OnRequestNextLevel.Raise();
      if (!GameMaster::Instance) LevelManager::Instance()->NextLevel();
      run.Step(2);
    }
  }
  return allSolved && total > 0 ? 0 : 1;
}

}  // namespace game::autoplay
