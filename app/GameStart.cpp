/*
 * Applies the start options in two stages. Begin changes the saved records at once, then parks
 * language, level and play in g_pending and loads the first scene. ApplyInMainMenu carries them
 * out once the main menu scene has loaded, since it works through the game master and level
 * manager instances.
 */
#include "app/GameStart.h"

#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/DeviceLanguage.h"
#include "persistence/SaverLoader.h"

namespace game {

namespace log = engine::log;

namespace {

struct Pending {
  std::optional<DeviceLanguage> language;
  int level = 0;
  int highestLevel = 0;
  bool play = false;
  int listener = 0;
};
Pending g_pending;

void ApplyInMainMenu(engine::Scene& scene) {
  if (scene.name != "MainMenuScene") return;
  auto& loaded = engine::Engine::Get().scenes.sceneLoaded;
  // Copied before the clear, since the listener's number is still needed to remove it.
  Pending p = g_pending;
  g_pending = {};
  // Leaves the list after this raise: once per run.
  loaded.Remove(p.listener);
  GameMaster* gm = GameMaster::Instance.get();
  if (!gm) {
    log::Error("START: the main menu has no game master; the start options are not applied");
    return;
  }
  if (p.language) {
    gm->gameSetting.currentLanguage = *p.language;
    gm->SetLocalizationLanguage();
    SaverLoader::SaveGameSetting();
  }
  // Comes before the range check below: with a TotalLevel of 10 and a highestLevel of 12, level 12
  // is accepted. The value is only raised here, never lowered.
  if (LevelManager* lm = LevelManager::Instance(); lm && p.highestLevel > lm->TotalLevel)
    lm->TotalLevel = p.highestLevel;
  if (p.level) {
    LevelManager* lm = LevelManager::Instance();
    int total = lm ? lm->TotalLevel : 0;
    if (p.level < 1 || p.level > total)
      log::Error("START: --level {}: the game has levels 1 to {}; staying in the main menu", p.level, total);
    else
      gm->HandleSelectLevelFromMenu(p.level);
  } else if (p.play) {
    gm->PlayGame();
  }
}

}  // namespace

void GameStart::Begin(const Options& options) {
  engine::Engine& e = engine::Engine::Get();
  if (options.reset) {
    log::Info("START: --reset: the saved records are erased");
    SaverLoader::DeletePlayerData();
    SaverLoader::DeleteSettingData();
    e.prefs().Delete(SaverLoader::LAST_DATE_PLAY_GAME);
    e.prefs().Delete(SaverLoader::GAME_INFORMATION);
  }
  // Follows the reset, so with both options the player data is written anew with a count of 1; a
  // count already at 1 or more stays as it is.
  if (options.pastFirstStart) {
    PlayerData data = SaverLoader::LoadPlayerData();
    if (data.PlayGameCount < 1) {
      data.PlayGameCount = 1;  // the game master counts this start as the second
      SaverLoader::SavePlayerData(data);
    }
  }
  g_pending = {};
  if (!options.language.empty()) {
    if (auto lang = DeviceLanguageFromName(options.language))
      g_pending.language = lang;
    else
      log::Error(
          "START: --lang \"{}\" is not a language name (English, French, Japanese, ...); the saved one is kept",
          options.language);
  }
  g_pending.level = options.level;
  g_pending.highestLevel = options.highestLevel;
  g_pending.play = options.play;
  if (g_pending.language || g_pending.level || g_pending.highestLevel || g_pending.play)
    g_pending.listener =
        e.scenes.sceneLoaded.Add([](engine::Scene& s, engine::LoadSceneMode) { ApplyInMainMenu(s); });
  // The listener is added before the load is requested, so the main menu's sceneLoaded is not
  // missed even when it is the first scene.
  e.scenes.LoadScene(options.firstScene);
}

}  // namespace game
