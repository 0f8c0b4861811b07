#pragma once
// Make a fire: rub the wood. A finger kept on the wood for `timeToFire` seconds lights it; lifting
// the finger starts the count again.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class MakeAFire : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fire;  // scene: shown when the wood catches
  bool isTouchingOnWood = false;         // code: a finger is on the wood
  float timeToFire = 0;                  // scene: seconds of holding that light the fire
  float _timer = 0;                      // code: seconds held so far
  bool _isFired = false;                 // code: the fire is lit

  void TouchOnWood() { isTouchingOnWood = true; }   // bound to a finger going down on the wood
  void TouchUpWood() { isTouchingOnWood = false; }  // bound to that finger lifting
  void WrongAction();                               // bound to a tap elsewhere in the picture
  void Update() override;
  // Shows the fire; the level is solved 2 s later, under the finger as it is then.
  void Fired();
};

}  // namespace game
