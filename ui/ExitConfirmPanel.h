#pragma once
// The main menu's question before quitting. The back key opens it (through the game master); its
// exit button fades it out and quits. Closing it without quitting is the cancel button's fade-out,
// set in the scene.
#include "core/Singleton.h"
#include "engine/ui/Button.h"

namespace game {

class ExitConfirmPanel : public Singleton<ExitConfirmPanel> {
 public:
  engine::Ref<engine::GameObject> fadeInObj;   // carries the opening transitions
  engine::Ref<engine::GameObject> fadeOutObj;  // carries the closing transitions
  engine::Ref<engine::Button> exitButton;

  void Start() override;
  void Show();
  void ExitButtonClick();
};

}  // namespace game
