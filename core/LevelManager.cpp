#include "core/LevelManager.h"

#include "core/LoadLevelGameObjects.h"
#include "core/SceneCalls.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"

namespace game {

namespace log = engine::log;

namespace {
// lo when v < lo, else hi when v > hi, else v (defined even when lo > hi, unlike std::clamp).
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
}  // namespace

MF_REGISTER(LevelManager) {
  r.field("TotalLevel", &LevelManager::TotalLevel);
  r.field("CurrentLevelIndex", &LevelManager::CurrentLevelIndex);
  r.op("StartLevel", &LevelManager::StartLevel);
  r.op("NextLevel", &LevelManager::NextLevel);
  r.op("PrevLevel", &LevelManager::PrevLevel);
  r.op("ReloadLevel", &LevelManager::ReloadLevel);
  r.op("SkipLevel", &LevelManager::SkipLevel);
}

void LevelManager::StartLevel() {
  if (CurrentLevelIndex >= 1) SprawnLevelGameObjects();
}

void LevelManager::SprawnLevelGameObjects() {
  log::Info("sprawn objects of level {}", CurrentLevelIndex);
  LoadLevelGameObjects::TemplatePtr level;
  if (CurrentLevelIndex > TotalLevel) {
    level = LoadLevelGameObjects::LoadGameObjects(std::string("End"));
    log::Info("Load END LEVEL info Prefab");
  } else {
    level = LoadLevelGameObjects::LoadGameObjects(CurrentLevelIndex);
  }
  if (!level) {
    log::Error("Cannot load Game Prefab at level {}", CurrentLevelIndex);
    return;
  }
  engine::GameObject* obj = engine::Resources::Instantiate(*level, engine::Vec3{0, 0, 0}, 0);
  currLevelObj = obj;
  if (obj) obj->name = "Level" + std::to_string(CurrentLevelIndex);

  // The end content is no level: it has no hint and nothing to congratulate, so there is nothing
  // to look up (and no missing file to report).
  if (!IsEndContent()) {
    if (auto hint = LoadLevelGameObjects::LoadHintObjects(CurrentLevelIndex))
      scene::SprawnHint(hint);
    else
      log::Error("Cannot load Hint Prefab at level {}", CurrentLevelIndex);
    if (auto congrats = LoadLevelGameObjects::LoadCongratsObject(CurrentLevelIndex))
      scene::SprawnCongrats(congrats);
    else
      log::Error("Cannot load Congrats Prefab at level {}", CurrentLevelIndex);
  }
  scene::ResetHintShowFlag();
  // The next level is read while this one is played, so that moving on does not wait for its files.
  int next = Clamp(CurrentLevelIndex + 1, 1, TotalLevel + 1);
  LoadLevelGameObjects::PrepareLevel(next, next > TotalLevel, IsEndContent() ? 0 : CurrentLevelIndex);
}

void LevelManager::DestroyCurrentLevelObjects() {
  if (engine::GameObject* obj = currLevelObj.get()) engine::GameObject::Destroy(obj);
  currLevelObj = nullptr;
  scene::DestroyHint();
  scene::DestroyCongratsObject();
}

void LevelManager::NextLevel() {
  scene::HideAllPanels();
  scene::UpdateLevelNavigation();
  DestroyCurrentLevelObjects();
  CurrentLevelIndex = Clamp(CurrentLevelIndex + 1, 1, TotalLevel + 1);
  SprawnLevelGameObjects();
  scene::ResetHintShowFlag();
  log::Info("LevelManager => NextLevel(): {}", CurrentLevelIndex);
}

void LevelManager::PrevLevel() {
  log::Info("LevelManager => PrevLevel()");
  scene::HideAllPanels();
  DestroyCurrentLevelObjects();
  CurrentLevelIndex = Clamp(CurrentLevelIndex - 1, 1, TotalLevel);
  SprawnLevelGameObjects();
}

void LevelManager::ReloadLevel() {
  DestroyCurrentLevelObjects();
  SprawnLevelGameObjects();
}

void LevelManager::SkipLevel() { log::Info(" SkipLevel Process"); }

}  // namespace game
