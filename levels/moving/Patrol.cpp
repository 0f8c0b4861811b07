/*
 * Walks by giving the body a constant sideways velocity. Both StartMove and the trigger contacts
 * go through Walk, which keeps isMoveToLeft in step with the velocity; StartMove flips the stored
 * direction, while a contact sets it outright.
 */
#include "levels/moving/Patrol.h"

#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void Patrol::Start() {
  // Has to come before StartMove, because Walk sets no velocity without the body.
  rb = gameObject()->GetComponent<engine::Rigidbody2D>();
  StartMove();
}

void Patrol::StartMove() {
  _isMoving = true;
  Walk(!isMoveToLeft);
}

void Patrol::Walk(bool toLeft) {
  isMoveToLeft = toLeft;
  if (rb) rb->SetVelocity({toLeft ? -speed : speed, 0});
}

void Patrol::OnTriggerEnter2D(const engine::Contact2D& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name;
  // The direction test ignores the marker just left behind, so touching that one again does not
  // turn the walker round.
  if (leftLimit && name == leftLimit->name && isMoveToLeft)
    Walk(false);
  else if (rightLimit && name == rightLimit->name && !isMoveToLeft)
    Walk(true);
}

void Patrol::Pause() {
  _isMoving = false;
  if (rb) rb->SetVelocity({0, 0});
}

void Patrol::Continue() { StartMove(); }

void Patrol::StopMove() { Pause(); }

MF_REGISTER(Patrol) {
  r.field("speed", &Patrol::speed);
  r.field("leftLimit", &Patrol::leftLimit);
  r.field("rightLimit", &Patrol::rightLimit);
  r.op("StartMove", &Patrol::StartMove);
  r.op("StopMove", &Patrol::StopMove);
  r.op("Pause", &Patrol::Pause);
  r.op("Continue", &Patrol::Continue);
}

}  // namespace game
