#pragma once
// Take your temperature: keep a finger on the thermometer for `mesurTime` seconds and the red column
// rises. Lifting the finger before that starts the measurement again.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class YourTemperature : public engine::Component {
 public:
  float mesurTime = 2;                     // scene: seconds of holding that finish the measurement
  engine::Ref<engine::GameObject> redBar;  // scene: the red column; grows to full scale on success
  bool onTouching = false;                 // code: a finger is on the thermometer
  bool isFinishMesur = false;              // code: the hold has reached mesurTime
  bool completed = false;                  // code: the success show has started
  float timer = 0;                         // code: seconds held so far

  void TouchOnThermo() { onTouching = true; }  // bound to a finger going down on the thermometer
  void TouchUpThermo();                        // bound to that finger lifting
  void WrongTouch();                           // bound to a tap elsewhere in the picture
  void Update() override;
  // The column rises over 1.5 s; the level is solved 3 s after the measurement finished.
  void ScaleUpRedBar();
};

}  // namespace game
