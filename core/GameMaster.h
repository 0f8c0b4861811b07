#pragma once
// The one component that lives for the whole run: owns the player and settings records (loading
// them at creation, saving them at the save points), handles the level outcome events, starts the
// game scene from the main menu, answers the back key, grants rewarded hints and quits.
//
// Save points: player record when the main menu has loaded, on pause and on resume, and whenever the
// progress advances or the hint stock changes (so a crash loses nothing the player has earned or
// spent); both records when the component is disabled; both plus the game information on quit; the
// settings at the very first start.
#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/content/SceneManager.h"
#include "engine/object/Object.h"
#include "persistence/GameSetting.h"
#include "persistence/PlayerData.h"

namespace game {

class GameMaster : public engine::Component {
 public:
  static inline engine::Ref<GameMaster> Instance;  // the surviving one

  engine::Ref<engine::GameObject> AdsManager;  // no operation reads it
  GameSetting gameSetting;
  PlayerData playerData;
  // Test switches, set on the scene object.
  bool checkForTest = false;  // replace hints and progress, show every level as playable
  int totalHintTest = 100;
  int completedLevelTest = 100;
  bool resetPlayerData = false;  // erase the stored player record at creation
  int wrongAnswerCount = 0;      // towards the tap-hint guide; across levels, for the whole run

  void HandleSelectLevelFromMenu(int selectedLevel);
  void PlayGame();
  void WrongAnswerHandler(engine::Vec3 vfxPosition);
  void LevelCompleteHanlder(engine::Vec3 vfxPosition);
  void RequestNextLevelHandler();
  void GetHintFromRewardVideo();
  void GetHintFromRewardVideo(int amount);
  void SetLocalizationLanguage();
  void QuitGame();
  void DeletePlayerData();
  void DeleteSettingData();
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool _isDuplicate = false;  // a later copy that removes itself and takes no part
  int _sceneLoadedListener = 0;
};

}  // namespace game
