#pragma once
// Clear the sky: Dracula cannot be dragged away (he glides back, laughing), but three times a cloud
// pulled off the sun brings the day, the dark sky goes and he flies up out of the picture.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class MakeDraculaFly : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dracula;  // scene: sent back by DraculaMoveBack, flies up on success
  engine::Ref<engine::GameObject> cloud_1;  // scene: the clouds, told apart by their names only
  engine::Ref<engine::GameObject> cloud_2;
  engine::Ref<engine::GameObject> cloud_3;
  engine::Ref<engine::GameObject> dark_bg;  // scene: the night sky, hidden on success
  engine::Vec3 draculaPos;                  // code: Dracula's start, local
  int movedCloud = 0;                       // code: departures of a cloud from the sun, not clouds

  // On the relay's trigger-exit event (the sun carries the relay).
  void HandleExitTrigger(engine::GameObject* first, engine::GameObject* second);
  // Bound to Dracula released after a drag: back to his start in 0.5 s.
  void DraculaMoveBack();

  void Start() override;
  void OnDisable() override;
};

}  // namespace game
