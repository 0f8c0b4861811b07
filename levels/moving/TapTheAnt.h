#pragma once
// Tap the right one of four running ants. The level gives each ant its mover and a kinematic body
// itself when it starts; the ants stay where the content put them until their first run.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "levels/moving/RestAndRunMover.h"

namespace game {

class TapTheAnt : public engine::Component {
 public:
  // An ant's dash: 5 … 10 units/s, rests of 1 … 5 s. The ant pictures lie on their side (the object
  // turned a quarter), so mirroring the local y makes one face right.
  class Ant : public RestAndRunMover {
   public:
    Ant() : RestAndRunMover(5, 10, 1, 5, {1, -1}) {}
  };

  engine::Ref<engine::GameObject> redAnt, blueAnt, greenAnt, yellowAnt;  // scene: each with a collider
  // scene: markers; only the top and bottom ones are used
  engine::Ref<engine::GameObject> leftBorder, rightBorder, topBorder, bottomBorder;

  void RightTap(engine::GameObject* antObj);  // bound to a tap on the ant that answers the riddle
  void WrongTap();                            // bound to a tap on another ant or the background

  void Start() override;
};

}  // namespace game
