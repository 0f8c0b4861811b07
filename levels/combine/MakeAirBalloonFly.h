#pragma once
// Make the hot-air balloon fly: strike the match on its box, then hold the burning match head to the
// balloon's burner. The relay sits on the match head ("stickHead"); the matchbox ("box") and the
// burner ("engineDetector") carry trigger colliders.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class MakeAirBalloonFly : public engine::Component {
 public:
  engine::Ref<engine::GameObject> airBalloon;  // scene: its body turns dynamic when the burner is lit
  engine::Ref<engine::GameObject> fireEngine;  // scene: the burner flame, shown when lit
  engine::Ref<engine::GameObject> stickFire;   // scene: the flame on the match head
  bool isMathStickFired = false;               // code: the match has been struck
  bool isBalloonFired = false;                 // code: the burner has been lit; nothing reads it

  // On the relay's trigger-enter event.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  void WrongMove();  // bound in content; reports at the pointer

  void Start() override;
  void OnDisable() override;
};

}  // namespace game
