#pragma once
// The game scene's "LVL n" label with previous and next buttons, shown only where the player may go:
// previous from level 2 on, next up to the last completed level. A level beyond the unlocked ones
// (reachable with the test switch) leaves both buttons as they were.
#include "core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class LevelNavigation : public Singleton<LevelNavigation> {
 public:
  engine::Ref<engine::Button> prevLevel;
  engine::Ref<engine::Button> nextLevel;
  engine::Ref<engine::Text> levelText;

  void Awake() override;
  void Start() override;
  void UpdateUI();
  void NextButtonClick();
  void PrevButtonClick();
};

}  // namespace game
