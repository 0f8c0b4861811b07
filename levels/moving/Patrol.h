#pragma once
// A walker that content can place on any object with a Rigidbody2D and a collider: it walks left at
// `speed` from the start and turns at once, without resting, when it meets the trigger named like
// `leftLimit` (going left) or `rightLimit` (going right). Pause and Continue may be bound in content;
// Continue sets off opposite to the last walk.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Patrol : public engine::Component {
 public:
  float speed = 5;                             // scene: units/s
  engine::Ref<engine::GameObject> leftLimit;   // scene: only its name is used
  engine::Ref<engine::GameObject> rightLimit;  // scene: only its name is used
  bool _isMoving = false;                      // code: a walk is under way
  bool isMoveToLeft = false;                   // code: the current or last walk goes left
  engine::Ref<engine::Rigidbody2D> rb;         // code: the object's own body, taken at start

  void StartMove();
  void StopMove();
  void Pause();
  void Continue();

  void Start() override;
  void OnTriggerEnter2D(const engine::Contact2D& contact) override;

 private:
  void Walk(bool toLeft);
};

}  // namespace game
