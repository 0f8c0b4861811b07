#pragma once
// Marks what a level's trick needs beyond one finger on the screen, on the level's root in content:
//
//   { "type": "LevelTrick", "motion": true }          the phone must be tilted, turned or shaken
//   { "type": "LevelTrick", "secondFinger": true }    two fingers at once (a pinch, two cells held)
//
// It does nothing by itself: whatever offers another way to make those inputs (an on-screen pad on a
// screen without motion sensors or multi-touch) reads it from the placed level.
#include "engine/object/Component.h"

namespace game {

class LevelTrick : public engine::Component {
 public:
  bool motion = false;        // scene: needs the phone's motion (accelerometer)
  bool secondFinger = false;  // scene: needs a second finger down at the same time
};

}  // namespace game
