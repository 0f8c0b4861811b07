/*
 * Alternates rests and runs: Update counts the rest and calls StartMove, Run sets the body going,
 * and the trigger contact ahead clears _isMoving, which lets Update count again. isMoveToLeft
 * keeps its value through the rest, and that is how the next run knows to go the other way.
 */
#include "levels/moving/RestAndRunMover.h"

#include "engine/base/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"

namespace game {

RestAndRunMover::RestAndRunMover(float minSpeed_, float maxSpeed_, float minRest, float maxRest,
                                 engine::Vec2 facingRight)
    : minSpeed(minSpeed_),
      maxSpeed(maxSpeed_),
      minRestTime(minRest),
      maxRestTime(maxRest),
      facingRight_(facingRight) {}

// Has to be called before the first run, since Run draws its height between these two positions.
void RestAndRunMover::SetParams(engine::Vec3 top, engine::Vec3 bottom) {
  topBorder = top;
  bottomBorder = bottom;
}

void RestAndRunMover::Start() { rb = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void RestAndRunMover::Update() {
  if (_isMoving) return;
  if (!_loadValue) {
    _pertiodTime = engine::Random::Range(minRestTime, maxRestTime);
    _loadValue = true;
  }
  _timer += engine::Time().deltaTime;
  if (_timer >= _pertiodTime) {
    // The timer restarts even when _canMove is false, so a stopped mover keeps counting but never
    // sets off from here.
    _timer = 0;
    if (_canMove) StartMove();
  }
}

void RestAndRunMover::StartMove() {
  _isMoving = true;
  Run(!isMoveToLeft);
}

void RestAndRunMover::Run(bool toLeft) {
  engine::Transform& t = transform();
  t.localScale = toLeft ? engine::Vec2{1, 1} : facingRight_;
  engine::Vec3 p = t.position();
  // The jump to a new height happens as the run sets off, while the object is still at its end of
  // the field; x and z are kept.
  t.SetPosition({p.x, engine::Random::Range(topBorder.y, bottomBorder.y), p.z});
  isMoveToLeft = toLeft;
  float v = engine::Random::Range(minSpeed, maxSpeed);
  // The speed is drawn as a positive number and the direction gives the sign: 18 to the left
  // becomes -18.
  SetVelocity({toLeft ? -v : v, 0});
}

void RestAndRunMover::OnTriggerEnter2D(const engine::Contact2D& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name;
  // Only the marker ahead ends the run; the one behind (still touched as a run sets off) does not.
  if ((name == "Left" && isMoveToLeft) || (name == "Right" && !isMoveToLeft)) {
    _isMoving = false;
    SetVelocity({0, 0});
  }
}

void RestAndRunMover::StopMove() {
  _canMove = false;
  _isMoving = false;
  SetVelocity({0, 0});
}

void RestAndRunMover::SetVelocity(engine::Vec2 v) {
  if (rb) rb->SetVelocity(v);
}

}  // namespace game
