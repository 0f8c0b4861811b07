#pragma once
// The settings panel's "Motion and multi-touch help" switch: a tick shown while the help is on. The
// choice is saved at once under its own preference key (not in the settings record, whose stored
// form stays as it is); the help pad of the game scene reads it.
#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Image.h"

namespace game {

class MotionHelpSwitch : public engine::Component {
 public:
  static constexpr const char* PREF_KEY = "motionHelp";
  // The saved choice: off until the player turns it on.
  static bool Enabled();
  static void SetEnabled(bool on);

  std::string onImage = "✅";   // emoji
  std::string offImage = "⬜";  // emoji

  void Start() override;
  void ChangeStateByClick();  // bound to the switch's button
  void UpdateUI();

 private:
  engine::Ref<engine::Image> image_;  // on its own object
};

}  // namespace game
