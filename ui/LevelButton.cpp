/*
 * Shows one level's number and status, and starts that level when clicked. Awake takes the button
 * and hooks the click; Start then reads ID, so the grid must have set it by then. Progress and the
 * test switch come from the game master, without which the icon stays unchanged.
 */
#include "ui/LevelButton.h"

#include "core/GameMaster.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "ui/OnClick.h"
#include "ui/SelectLevelPanel.h"

namespace game {

void LevelButton::Awake() {
  button = gameObject()->GetComponent<engine::Button>();
  OnClick(button.get(), this, &LevelButton::SelectLevel);
}

void LevelButton::Start() {
  if (nameText) nameText->SetText(std::to_string(ID));
  UpdateStatusIcon();
}

void LevelButton::UpdateStatusIcon() {
  GameMaster* gm = GameMaster::Instance.get();
  if (!gm) {
    engine::log::Error("LevelButton {}: no game master to read the progress from", ID);
    return;
  }
  int last = gm->playerData.LastCompletedLevel;
  const std::string* icon = &lockedIcon;
  // With 4 as the last completed level, 5 gets the playing icon, 1 to 4 the completed one, and 6
  // stays locked and loses its clicks.
  if (gm->checkForTest || ID == last + 1)
    icon = &playingIcon;
  else if (ID <= last)
    icon = &completedIcon;
  else if (button)
    button->SetInteractable(false);
  if (statusImage) statusImage->SetSprite(*icon);
}

void LevelButton::SelectLevel() {
  if (GameMaster* gm = GameMaster::Instance.get())
    gm->HandleSelectLevelFromMenu(ID);
  else
    engine::log::Error("LevelButton {}: no game master to start the level", ID);
  // The grid closes even when no game master could start the level.
  if (auto* grid = SelectLevelPanel::Instance()) grid->Hide();
}

MF_REGISTER(LevelButton) {
  r.field("ID", &LevelButton::ID);
  r.field("nameText", &LevelButton::nameText);
  r.field("statusImage", &LevelButton::statusImage);
  r.field("lockedIcon", &LevelButton::lockedIcon);
  r.field("playingIcon", &LevelButton::playingIcon);
  r.field("completedIcon", &LevelButton::completedIcon);
  r.op("UpdateStatusIcon", &LevelButton::UpdateStatusIcon);
  r.op("SelectLevel", &LevelButton::SelectLevel);
}

}  // namespace game
