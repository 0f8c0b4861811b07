#pragma once
// A number-entry level whose answer is always 1.
#include "engine/object/Component.h"

namespace game {

class LevelHandler_3 : public engine::Component {
 public:
  static constexpr const char* LEVEL_NAME = "Level3";  // the level it was written for; not read

  void Answer();  // bound to the level's answer button
};

}  // namespace game
