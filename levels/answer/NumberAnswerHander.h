#pragma once
// A number-entry level whose answer is set in its content.
#include "engine/object/Component.h"

namespace game {

class NumberAnswerHander : public engine::Component {
 public:
  static constexpr const char* LEVEL_NAME = "Level2";  // the level it was written for; not read
  int answer = -1;                                     // scene: the expected number

  void Answer();  // bound to the level's answer button
};

}  // namespace game
