#pragma once
// Catch the right one of four dashing mice. They run too fast to be tapped on the way; the chance
// comes while one rests at an end of the field.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class CatchTheMouse : public engine::Component {
 public:
  // scene: the four mice, each with a Mouse, a Rigidbody2D and a collider
  engine::Ref<engine::GameObject> redMouse, whiteMouse, blueMouse, blackMouse;
  // scene: markers whose world positions bound the field
  engine::Ref<engine::GameObject> leftBorder, rightBorder, topBorder, bottomBorder;

  void RightTap(engine::GameObject* mouseObj);  // bound to a tap on the mouse that answers the riddle
  void WrongTap();                              // bound to a tap on another mouse or the background

  void Start() override;
};

}  // namespace game
