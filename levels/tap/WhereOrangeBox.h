#pragma once
// Where is the orange box? There is none until the player pushes the yellow box onto the red one:
// the two become an orange box in the red one's place, and only a tap on it solves the level.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class WhereOrangeBox : public engine::Component {
 public:
  engine::Ref<engine::GameObject> red;     // scene: carries or contains the collider "detector_red"
  engine::Ref<engine::GameObject> yellow;  // scene: movable, with the MergeDetector on it
  engine::Ref<engine::GameObject> orange;  // scene: hidden until the merge
  bool isCorrectMove = false;              // code: the merge has happened

  void CorrectSpot();    // bound to a tap on the orange box
  void WrongSpot();      // bound to a tap on the red or yellow box or elsewhere in the picture
  void ShowOrangeBox();  // called by the MergeDetector

  void Start() override;
};

}  // namespace game
