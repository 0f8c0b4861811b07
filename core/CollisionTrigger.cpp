/*
 * Forwards each contact to a static event as it arrives, except trigger stays, which a timer thins
 * out.
 */
#include "core/CollisionTrigger.h"

#include "engine/base/Time.h"
#include "engine/content/Registry.h"

namespace game {

using engine::Contact2D;

MF_REGISTER(CollisionTrigger) {
  r.field("stay", &CollisionTrigger::stay);
  r.field("stayCount", &CollisionTrigger::stayCount);
}

void CollisionTrigger::OnTriggerEnter2D(const Contact2D& c) { OnEnter.Raise(gameObject(), c.other); }
void CollisionTrigger::OnTriggerExit2D(const Contact2D& c) { OnExit.Raise(gameObject(), c.other); }

void CollisionTrigger::OnTriggerStay2D(const Contact2D& c) {
  // Subtracting the interval keeps the remainder. With 0.02 s steps the 13th call reaches 0.26,
  // and the 14th raises the event and leaves 0.01. The raising call adds no time, and leaving a
  // zone does not reset the count.
  if (stayCount > 0.25f) {
    stayCount -= 0.25f;
    OnStay.Raise(gameObject(), c.other);
  } else {
    stayCount += engine::Time().deltaTime;  // the physics step inside a contact callback
  }
}

void CollisionTrigger::OnCollisionEnter2D(const Contact2D& c) {
  OnEnterCollision.Raise(gameObject(), c.otherBodyObject);
}
void CollisionTrigger::OnCollisionExit2D(const Contact2D& c) {
  OnExitCollision.Raise(gameObject(), c.otherBodyObject);
}
void CollisionTrigger::OnCollisionStay2D(const Contact2D& c) {
  OnStayCollision.Raise(gameObject(), c.otherBodyObject);
}

}  // namespace game
