#pragma once
// Drive to the west: the road sign points east; turn it through half a turn (it carries a turning
// component such as Rotator) and the car can go. The sign's angle is read as 0 … 360, so it counts
// whichever way round it was turned.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class DriveToWest : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sign;  // scene: the road sign
  bool _isCompleted = false;             // code: the sign has been turned far enough

  void Update() override;
  void Complete();  // the level is solved 2 s later
};

}  // namespace game
