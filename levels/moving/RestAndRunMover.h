#pragma once
// The dash of the creatures in the moving-target levels: rest, run across the field at a random
// height and speed until the end marker of that side ("Left" or "Right", trigger colliders) is met,
// rest again, run back. The rest period is drawn once and reused; runs alternate, the first going
// left. The object moves by the velocity of its own Rigidbody2D; without one it stays put.
// Mouse and TapTheAnt::Ant differ only in their ranges and in how the picture faces right.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class RestAndRunMover : public engine::Component {
 public:
  bool _isMoving = false;                // code: a run is under way
  bool isMoveToLeft = false;             // code: the last run started went to the left
  float minSpeed, maxSpeed;              // code: units/s, drawn anew for each run
  float minRestTime, maxRestTime;        // code: seconds
  float _timer = 0;                      // code: time rested so far
  float _pertiodTime = 0;                // code: the rest period, drawn on the first frame
  bool _loadValue = false;               // code: the rest period has been drawn
  bool _canMove = true;                  // code: false for good after StopMove
  engine::Ref<engine::Rigidbody2D> rb;   // code: the object's own body, taken at start
  engine::Vec3 topBorder, bottomBorder;  // code: world positions bounding the height of a run

  void SetParams(engine::Vec3 top, engine::Vec3 bottom);
  void StartMove();
  void StopMove();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(const engine::Contact2D& contact) override;

 protected:
  RestAndRunMover(float minSpeed, float maxSpeed, float minRest, float maxRest, engine::Vec2 facingRight);

 private:
  void Run(bool toLeft);
  void SetVelocity(engine::Vec2 v);

  engine::Vec2 facingRight_;  // the local scale that mirrors the picture to face right
};

}  // namespace game
