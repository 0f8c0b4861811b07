#pragma once
// The main menu's three buttons: Play (the next unlocked level), Levels (the level grid) and
// Settings. Each handler acts, then plays the click sound.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class Button;
}

namespace game {

class MainMenuHandler : public engine::Component {
 public:
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> levelsButton;
  engine::Ref<engine::Button> settingButton;

  void Start() override;
  void PlayButtonClick();
  void LevelButtonClick();
  void SettingButtonClick();
};

}  // namespace game
