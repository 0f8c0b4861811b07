#pragma once
// Make the water in the bottles the same: hold the phone upside down until they have all run empty.
// Any touch is wrong here. The time upside down adds up over every time the phone is turned; once it
// is enough the detector stops and the level completes 2 s later, whatever the phone does then.
#include <vector>

#include "engine/object/GameObject.h"

namespace game {

class MakeWaterBottleTheSame : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> waters;  // scene: the water in the bottles
  bool isUpsideDown = false;                            // code: the phone has been upside down long enough
  float timer = 0;                                      // code, s: time upside down, summed over all periods

  static constexpr float kUpsideDownY = 0.8f;  // the acceleration's y above which it counts
  static constexpr float kSecondsNeeded = 1.4f;
  static constexpr float kCompletionDelay = 2;

  void WrongMove();  // bound to a tap in the picture

  void Update() override;
};

}  // namespace game
