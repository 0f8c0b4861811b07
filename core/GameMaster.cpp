/*
 * Connects the saved records to the flow of scenes and level outcomes. Awake has to come first: it
 * claims Instance, loads the records and subscribes to the level events, while a second copy only
 * marks itself and then skips its other lifecycle callbacks. The menu operations just choose a
 * level number and load the game scene; the level is placed later, when OnSceneLoaded hears that
 * the scene is there. Outcome handlers change playerData, save it where progress moved, and then
 * tell the scene's panels what to show.
 */
#include "core/GameMaster.h"

#include <exception>

#include "core/LevelEvents.h"
#include "core/LevelManager.h"
#include "core/SceneCalls.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "persistence/SaverLoader.h"

namespace game {

namespace log = engine::log;
using engine::Engine;

// The strings are the names content refers to, so they must stay the same when a member is
// renamed. The two records and wrongAnswerCount are not registered as fields.
MF_REGISTER(GameMaster) {
  r.field("AdsManager", &GameMaster::AdsManager);
  r.field("checkForTest", &GameMaster::checkForTest);
  r.field("totalHintTest", &GameMaster::totalHintTest);
  r.field("completedLevelTest", &GameMaster::completedLevelTest);
  r.field("resetPlayerData", &GameMaster::resetPlayerData);
  r.op("HandleSelectLevelFromMenu", &GameMaster::HandleSelectLevelFromMenu);
  r.op("PlayGame", &GameMaster::PlayGame);
  r.op("QuitGame", &GameMaster::QuitGame);
  r.op("SetLocalizationLanguage", &GameMaster::SetLocalizationLanguage);
  r.op("DeletePlayerData", &GameMaster::DeletePlayerData);
  r.op("DeleteSettingData", &GameMaster::DeleteSettingData);
}

// ---- creation, start and the save points ----------------------------------------------------------

void GameMaster::Awake() {
  if (GameMaster* live = Instance.get(); live && live != this) {
    // Set before Destroy, because this copy can still receive callbacks. Without the flag its
    // OnEnable would add a second scene listener, and a loaded game scene could start its level
    // twice.
    _isDuplicate = true;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  // The save calls in this class pass no record; the saver asks here for the live ones. Instance
  // is looked up at each call instead of capturing this, so once the master is gone the answer is
  // an empty LiveRecords and not pointers into a destroyed object.
  SaverLoader::liveRecords = [] {
    GameMaster* gm = Instance.get();
    return gm ? SaverLoader::LiveRecords{&gm->gameSetting, &gm->playerData} : SaverLoader::LiveRecords{};
  };
  engine::GameObject::DontDestroyOnLoad(gameObject());

  gameSetting = SaverLoader::LoadGameSetting();
  playerData = SaverLoader::LoadPlayerData();
  // Raised in memory only; the next save of the player record stores it. Start relies on this
  // having happened when it compares the count with 1.
  ++playerData.PlayGameCount;
  if (playerData.PlayGameCount == 1) log::Info("First play game");
  log::Info("PlayerData => last completed level = {}  && total hint = {}", playerData.LastCompletedLevel,
            playerData.TotalHint);
  // These values go into the live record itself, so later saves write them too.
  if (checkForTest) {
    log::Info("Change hint for testing");
    playerData.TotalHint = totalHintTest;
    playerData.LastCompletedLevel = completedLevelTest;
  }
  // Runs after the test values, so with both switches on the reset has the last word. The count is
  // raised again because the first increment went into the record that was just reset.
  if (resetPlayerData) {
    SaverLoader::DeletePlayerData();
    playerData.ResetData();
    ++playerData.PlayGameCount;
  }
  LevelEvents::OnCompletedLevel.Add(this, &GameMaster::LevelCompleteHanlder);
  LevelEvents::OnAnswerWrong.Add(this, &GameMaster::WrongAnswerHandler);
  LevelEvents::OnRequestNextLevel.Add(this, &GameMaster::RequestNextLevelHandler);
}

void GameMaster::Start() {
  if (_isDuplicate) return;
  if (Instance->gameSetting.enableMusic) scene::PlayMusic();
  scene::WriteDebugLine("Play count = " + std::to_string(playerData.PlayGameCount));
  if (playerData.PlayGameCount == 1) {
    scene::ShowLanguagePanel();
    SaverLoader::SaveGameSetting();
  }
  // The saved choice reaches the localization package at once, not only when the player next picks.
  SetLocalizationLanguage();
  Engine::Get().platform().SetScreenNeverSleep(true);
}

void GameMaster::OnEnable() {
  if (_isDuplicate) return;
  log::Info("GameMaster => OnEnable(): register OnSceneLoaded");
  // The listener holds a Ref, so a call that comes after this object is gone does nothing. The
  // returned id is kept because OnDisable needs it to unregister.
  _sceneLoadedListener = Engine::Get().scenes.sceneLoaded.Add(
      [self = engine::Ref<GameMaster>(this)](engine::Scene& s, engine::LoadSceneMode m) {
        if (GameMaster* gm = self.get()) gm->OnSceneLoaded(s, m);
      });
}

void GameMaster::OnDisable() {
  if (_isDuplicate) return;
  log::Info("GameMaster => OnDisable(): unregister OnSceneLoaded and save");
  Engine::Get().scenes.sceneLoaded.Remove(_sceneLoadedListener);
  _sceneLoadedListener = 0;
  // An exception from a save ends here as a log line, so the rest of the shutdown can go on.
  try {
    SaverLoader::SavePlayerData();
    SaverLoader::SaveGameSetting();
  } catch (const std::exception& e) {
    log::Error("GameMaster => OnDisable(): saving failed: {}", e.what());
  }
}

void GameMaster::OnDestroy() {
  if (_isDuplicate) return;
  // The lists are static: a game master that is gone (the end of a run) must not be called again.
  LevelEvents::OnCompletedLevel.Remove(this, &GameMaster::LevelCompleteHanlder);
  LevelEvents::OnAnswerWrong.Remove(this, &GameMaster::WrongAnswerHandler);
  LevelEvents::OnRequestNextLevel.Remove(this, &GameMaster::RequestNextLevelHandler);
}

void GameMaster::OnApplicationPause(bool paused) {
  if (_isDuplicate) return;
  log::Info("GameMaster => OnApplicationPause({})", paused);
  SaverLoader::SavePlayerData();
}

void GameMaster::OnApplicationQuit() {
  if (_isDuplicate) return;
  log::Info("GameMaster => OnApplicationQuit()");
  SaverLoader::SavePlayerData();
  SaverLoader::SaveGameSetting();
  SaverLoader::SaveGameInformation();
}

void GameMaster::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
  log::Info("OnSceneLoaded: {} with MODE = {}", scene.name, engine::LoadSceneModeName(mode));
  if (scene.name == "GameScene") {
    // StartLevel places nothing while the level number is still 0.
    if (auto* lm = LevelManager::Instance()) lm->StartLevel();
    engine::GameObject* test = engine::GameObject::Find("GameMasterTest");
    // The found object may be the one this master sits on, and that one must stay.
    if (test && test != gameObject()) engine::GameObject::Destroy(test);
  } else if (scene.name == "MainMenuScene") {
    SaverLoader::SavePlayerData();
  }
}

// ---- the back key ---------------------------------------------------------------------------------

void GameMaster::Update() {
  // In any other scene, or with no active scene, the key does nothing.
  if (_isDuplicate || !engine::Input().GetKeyDown(engine::KeyCode::Escape)) return;
  engine::Scene* active = Engine::Get().scenes.GetActiveScene();
  std::string name = active ? active->name : "";
  if (name == "GameScene")
    Engine::Get().scenes.LoadScene("MainMenuScene");
  else if (name == "MainMenuScene")
    scene::ShowExitConfirmPanel();
}

// ---- operations -----------------------------------------------------------------------------------

void GameMaster::HandleSelectLevelFromMenu(int selectedLevel) {
  log::Info("HandleSelectLevelFromMenu() => {}", selectedLevel);
  // Set before the load, since OnSceneLoaded starts whatever number is stored by then.
  if (auto* lm = LevelManager::Instance()) lm->CurrentLevelIndex = selectedLevel;
  Engine::Get().scenes.LoadScene("GameScene");
}

void GameMaster::PlayGame() {
  // With 37 levels completed this opens level 38. Past TotalLevel the level manager places the end
  // content, so no clamp is needed.
  if (auto* lm = LevelManager::Instance()) lm->CurrentLevelIndex = playerData.LastCompletedLevel + 1;
  Engine::Get().scenes.LoadScene("GameScene");
  log::Info("PlayGame");
}

void GameMaster::WrongAnswerHandler(engine::Vec3 vfxPosition) {
  ++wrongAnswerCount;
  LevelManager* lm = LevelManager::Instance();
  // Showing the guide restarts the count, so three more wrong answers can bring it back. If
  // another condition fails at 3, the count moves on to 4 and is not cleared here.
  if (wrongAnswerCount == 3 && lm && lm->CurrentLevelIndex <= 5 && playerData.TotalHint >= 2) {
    scene::ShowTapHintGuide();
    wrongAnswerCount = 0;
  }
  scene::CreateWrongNotify(vfxPosition);
}

void GameMaster::LevelCompleteHanlder(engine::Vec3 vfxPosition) {
  log::Info("level completed => LevelCompleteHanlder()");
  LevelManager* lm = LevelManager::Instance();
  // Only the first unsolved level advances progress. With 11 completed, solving level 12 stores
  // 12; solving level 5 or level 12 again changes nothing.
  if (lm && playerData.LastCompletedLevel + 1 == lm->CurrentLevelIndex) {
    ++playerData.LastCompletedLevel;
    SaverLoader::SavePlayerData();  // a solved level survives a crash or a kill from here on
  }
  scene::CreateCorrectlyNotify(vfxPosition);
  scene::ShowWinPanel(1.5f);
}

void GameMaster::RequestNextLevelHandler() {
  // NextLevel refreshes the navigation before it changes the number, so the refresh after it is
  // the one that sees the new level.
  if (auto* lm = LevelManager::Instance()) lm->NextLevel();
  scene::UpdateLevelNavigation();
}

void GameMaster::GetHintFromRewardVideo() {
  scene::WriteDebugLine("Hint = " + std::to_string(playerData.TotalHint));
  ++playerData.TotalHint;
  // Saved before any effect is shown, so the hint is already stored while the button waits 0.6 s
  // for its refresh.
  SaverLoader::SavePlayerData();
  scene::WriteDebugLine("Hint ++ = " + std::to_string(playerData.TotalHint));
  Engine::Get().timers.Once(this, 0.6f, [] { scene::UpdateHintButton(); });
  scene::ShowPlusHintEffect();
  scene::UpdateHintPanel();
}

void GameMaster::GetHintFromRewardVideo(int amount) {
  scene::WriteDebugLine("GM => GetHintFromRewardVideo()");
  // The amount is added unchecked, so a negative one would lower the stock. Unlike the single-hint
  // overload, this one leaves the hint panel as it is.
  playerData.TotalHint += amount;
  SaverLoader::SavePlayerData();
  Engine::Get().timers.Once(this, 0.6f, [] { scene::UpdateHintButton(); });
  scene::ShowPlusHintEffect();
}

// Applies the language already in gameSetting; whoever changes the choice must store it there
// first. Nothing is saved here.
void GameMaster::SetLocalizationLanguage() {
  scene::SetLanguage(scene::LanguageName(gameSetting.currentLanguage));
}

void GameMaster::QuitGame() {
  log::Info("QuitGame");
  Engine::Get().platform().Quit();
}

// Unlike the reset in Awake, this does not call ResetData on the record in memory.
void GameMaster::DeletePlayerData() { SaverLoader::DeletePlayerData(); }
void GameMaster::DeleteSettingData() { SaverLoader::DeleteSettingData(); }

}  // namespace game
