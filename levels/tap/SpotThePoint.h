#pragma once
// Tap the hidden spot: a tap on it solves the level, a tap anywhere else in the picture is wrong.
// Neither is guarded, so every tap reports again.
#include "engine/object/Component.h"

namespace game {

class SpotThePoint : public engine::Component {
 public:
  void CorrectSpot();  // bound to a tap on the hidden spot
  void WrongSpot();    // bound to a tap anywhere else in the picture
};

}  // namespace game
