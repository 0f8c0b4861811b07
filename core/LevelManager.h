#pragma once
// Keeps the number of the current level and places its contents: the level content at the world
// origin (named "Level<N>"), its hint content in the hint panel and its congratulations content in
// the congratulations panel. Level TotalLevel + 1 is the end content.
//
// It sits on the game master's object, so the number chosen in the main menu and the configured
// TotalLevel carry over into the game scene.
#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace game {

class LevelManager : public Singleton<LevelManager> {
 public:
  int TotalLevel = 0;         // set in content; must match the level templates shipped
  int CurrentLevelIndex = 0;  // from 1; 0: none chosen yet
  engine::Ref<engine::GameObject> currLevelObj;

  // The end content is placed (after the last level): there is no hint to pay for nor a level to restart.
  bool IsEndContent() const { return CurrentLevelIndex >= 1 && CurrentLevelIndex > TotalLevel; }
  void StartLevel();
  void SprawnLevelGameObjects();
  void NextLevel();
  void PrevLevel();
  void ReloadLevel();
  void DestroyCurrentLevelObjects();
  void SkipLevel();
};

}  // namespace game
