#pragma once
// One button of the level grid: the level number and a status icon by the unlock rule (completed up
// to the last completed level, playing for the one after it, locked beyond; with the game master's
// test switch every level plays). A locked button takes no clicks.
#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LevelButton : public engine::Component {
 public:
  int ID = 0;  // the level number, set by the grid
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> statusImage;
  std::string lockedIcon;  // emoji
  std::string playingIcon;
  std::string completedIcon;
  engine::Ref<engine::Button> button;  // on its own object, taken at creation

  void Awake() override;
  void Start() override;
  void UpdateStatusIcon();
  void SelectLevel();
};

}  // namespace game
