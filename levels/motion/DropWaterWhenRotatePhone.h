#pragma once
// The picture is drawn upside down: turned the right way up for long enough, its cloud rains, and
// the tap that answers the riddle counts from then on. The time upside down adds up over every time
// the phone is turned; it is never reset.
#include "engine/object/GameObject.h"

namespace game {

class DropWaterWhenRotatePhone : public engine::Component {
 public:
  engine::Ref<engine::GameObject> water;  // scene: the falling water, hidden when the script starts
  bool isUpsideDown = false;              // code: the phone has been upside down long enough
  float timer = 0;                        // code, s: time upside down, summed over all periods

  static constexpr float kUpsideDownY = 0.8f;  // the acceleration's y above which it counts
  static constexpr float kSecondsNeeded = 1.5f;

  void CorrectSpot();  // bound to the tap that answers the riddle
  void WrongSpot();    // bound to a tap anywhere else in the picture

  void Start() override;
  void Update() override;
};

}  // namespace game
