#pragma once
// Make the boy laugh: tickle his armpit. Every frame a finger is on it adds `speed` to the count,
// and the count stays when the finger lifts, so short tickles add up. A bar shows the count once it
// passes 0.3; at `time` the boy laughs.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MakeBoyLaugh : public engine::Component {
 public:
  float time = 1;                                // scene: the count at which the boy laughs
  float speed = 0.006f;                          // scene: added on each frame of tickling
  engine::Ref<engine::SpriteRenderer> boyIdle;   // scene: switched off when he laughs
  engine::Ref<engine::GameObject> boyLaughing;   // scene: shown when he laughs
  engine::Ref<engine::GameObject> bar;           // scene: the tickle bar, hidden until 0.3
  engine::Ref<engine::GameObject> barIndicator;  // scene: the fill; its x scale shows the count
  bool _isTouchingArmpit = false;                // code: a finger is on the armpit
  float _timer = 0;                              // code: the tickle count
  bool _isLaughed = false;                       // code: the boy has laughed

  void OnTouchArmpit();                                // bound to a finger going down on the armpit
  void DeTouchArmpit() { _isTouchingArmpit = false; }  // bound to that finger lifting
  void WrongMove();                                    // bound to a tap elsewhere in the picture
  void Update() override;
  void SetSize(float sizeNormalized);  // the fill's x scale, 0 … 1
};

}  // namespace game
