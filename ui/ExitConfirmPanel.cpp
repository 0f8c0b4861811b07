/*
 * Runs the exit question's fades and its quit button. The fades are started by operation name on
 * the objects that carry them. A click on the exit button begins the closing fade and asks the
 * game master to quit in the same call, without waiting for the fade to end.
 */
#include "ui/ExitConfirmPanel.h"

#include "core/GameMaster.h"
#include "engine/content/Registry.h"
#include "ui/OnClick.h"

namespace game {

void ExitConfirmPanel::Start() { OnClick(exitButton.get(), this, &ExitConfirmPanel::ExitButtonClick); }

void ExitConfirmPanel::Show() {
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
}

void ExitConfirmPanel::ExitButtonClick() {
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
  if (GameMaster* gm = GameMaster::Instance.get())
    gm->QuitGame();
  else
    engine::log::Error("ExitConfirmPanel: no game master to quit the game");
}

MF_REGISTER(ExitConfirmPanel) {
  r.field("fadeInObj", &ExitConfirmPanel::fadeInObj);
  r.field("fadeOutObj", &ExitConfirmPanel::fadeOutObj);
  r.field("exitButton", &ExitConfirmPanel::exitButton);
  r.op("Show", &ExitConfirmPanel::Show);
  r.op("ExitButtonClick", &ExitConfirmPanel::ExitButtonClick);
}

}  // namespace game
