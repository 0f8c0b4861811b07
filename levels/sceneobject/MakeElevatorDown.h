#pragma once
// The elevator's buttons only click: the car has to be dragged down the shaft by hand. It moves only
// up and down, whatever drags it.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class SfxPlayer;

class MakeElevatorDown : public engine::Component {
 public:
  engine::Ref<engine::GameObject> elevatorTrans;  // scene: the car ("elevator"), carries the relay
  engine::Vec3 elevatorPos;                       // code: the car's start, local
  engine::Ref<SfxPlayer> sfxPlayer;               // code: on this object, looked up at start

  // On the relay's trigger-enter event: the car has reached "bottom".
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  // Bound to the elevator's buttons.
  void ButtonClick();

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace game
