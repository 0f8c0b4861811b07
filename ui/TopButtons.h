#pragma once
// The game scene's top bar: back to the main menu, settings, hint and reload. None of them costs a
// hint. The scene may bind more to the same buttons (the hint panel, the settings panel).
#include "engine/object/Component.h"
#include "engine/ui/Button.h"

namespace game {

class TopButtons : public engine::Component {
 public:
  engine::Ref<engine::Button> mainMenuBtn;
  engine::Ref<engine::Button> openSettingPanelBtn;
  engine::Ref<engine::Button> hintBtn;
  engine::Ref<engine::Button> reloadLevelBtn;

  void Start() override;
  void Update() override;  // the hint and reload buttons are hidden at the end content
  void OpenMainMenuScene();
  void OpenSettingPanel();
  void HintButtonClick();  // raises the hint request, which nobody answers
  void ReloadLevelClick();
  void ReloadCurrenLevel();
  void SkipCurrentLevel();
};

}  // namespace game
