#pragma once
// Balance the scale: a ball in one box, an elephant in the other. The trick is that two empty boxes
// weigh the same, so taking both things out balances it. The relay sits on the ball and the
// elephant; the boxes carry plain trigger colliders.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class BalanceScale : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ball;            // scene: drawn in front (order 2) once out of "box1"
  engine::Ref<engine::GameObject> elephant;        // scene: drawn in front (order 2) once out of "box2"
  engine::Ref<engine::GameObject> balanceScale;    // scene: the level scale, shown on success
  engine::Ref<engine::GameObject> unBalanceScale;  // scene: the tilted scale, hidden on success
  bool _isPickedUpElephant = false;                // code
  bool _isPickedUpBall = false;                    // code
  bool completed = false;                          // code: success has been scheduled

  // On the relay's trigger-exit event.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  void CompleteLevel();  // 2 s after both are out
  void WrongMove();      // bound in content; reports at the pointer, also after success

  void Start() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
