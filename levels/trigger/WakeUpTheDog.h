#pragma once
// Wake up the dog: a smell does it. The fried chicken (which carries the relay) held under the
// sleeping dog's nose ("noise") for 3 s in all, over as many visits as it takes, wakes it; 2 s later
// the level is solved.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class WakeUpTheDog : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sleepDog;   // scene: the sleeping dog (start shown)
  engine::Ref<engine::GameObject> wakeUpDog;  // scene: the woken dog (start hidden)
  bool _isSmelling = false;                   // code: the chicken is under the nose
  bool _isWakeUp = false;                     // code: the dog has woken
  float _timer = 0;                           // code: seconds under the nose, summed over every visit

  static constexpr float kSmellSeconds = 3;  // under the nose this long in all, and the dog wakes
  static constexpr float kWokenSeconds = 2;  // from waking to success

  void EnterTriggerHandler(engine::GameObject* first, engine::GameObject* second);  // relay enter
  void ExitTriggerHandler(engine::GameObject* first, engine::GameObject* second);   // relay exit
  void DogWakeUp();
  void WrongAction();  // bound to a tap on the dog: wrong, except while it is smelling the chicken

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
