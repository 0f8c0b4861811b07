#pragma once
// On the yellow box of the orange-box level: when its trigger collider meets the red box's collider
// "detector_red", the level's WhereOrangeBox merges the two.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace game {

class WhereOrangeBox;

class MergeDetector : public engine::Component {
 public:
  engine::Ref<WhereOrangeBox> whereOrangeBox;  // code: the level's one WhereOrangeBox, found at start

  void Start() override;
  void OnTriggerEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
