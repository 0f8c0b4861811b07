#pragma once
// Keeps its object's world position inside a rectangle of the picture, so that a dragged object
// cannot be pulled out of sight. Applied in LateUpdate, after the drag has moved it; a body moved by
// its velocity is put back before the next physics step.
#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace game {

class StayInPicture : public engine::Component {
 public:
  engine::Vec2 min{-2.4f, -1.6f};  // scene: world units, the lowest x and y the position may take
  engine::Vec2 max{2.4f, 1.4f};    // scene: the highest

  void LateUpdate() override;
};

}  // namespace game
