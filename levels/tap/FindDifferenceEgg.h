#pragma once
// Find the odd egg among the same-looking ones: tapping it hatches it, and the level is solved a
// second later; any other egg is wrong.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class FindDifferenceEgg : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hatchedEgg;  // scene: shown in place of the odd egg

  void CorrectSelect(engine::GameObject* obj);  // bound to a tap on the odd egg, passing that egg
  void WrongSelect();                           // bound to a tap on any other egg
};

}  // namespace game
