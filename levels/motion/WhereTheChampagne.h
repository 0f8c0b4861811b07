#pragma once
// Where is the champagne? Still in the corked bottle: shaking the phone pops the cork, sprays the
// champagne for a few seconds and brings out the spot that answers the riddle. O on a keyboard
// shakes too.
#include "engine/object/GameObject.h"
#include "levels/motion/ShakeDetector.h"

namespace game {

class WhereTheChampagne : public ShakeDetector {
 public:
  engine::Ref<engine::GameObject> wrongSpot;    // scene: the wrong tap target, hidden by the shake
  engine::Ref<engine::GameObject> correctSpot;  // scene: the right one, hidden until the shake
  engine::Ref<engine::GameObject> champagne;    // scene: the spray, shown for 3 s after a shake
  engine::Ref<engine::GameObject> bottleCap;    // scene: the cork, hidden by the shake

  static constexpr float kSpraySeconds = 3;

  WhereTheChampagne() : ShakeDetector(engine::KeyCode::O) {}

  void CorrectSpot();  // bound to the tap that answers the riddle
  void WrongSpot();    // bound to a tap anywhere else in the picture

  void Start() override;

 protected:
  // Runs on every frame that detects a shake: each one shows the spray again and schedules
  // another hide, so the spray goes 3 s after the first detecting frame of a shake.
  void OnShake() override { OpenBottleCap(); }

 private:
  void OpenBottleCap();
  void HideChampagne();
};

}  // namespace game
