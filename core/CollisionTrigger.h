#pragma once
// Relays the 2D contacts of its own object as static events carrying (this object, the other
// object), so level scripts can watch contacts of objects they do not own. Every listener hears the
// contacts of every relay and picks the pairs it cares about.
#include "core/MulticastEvent.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CollisionTrigger : public engine::Component {
 public:
  using ContactEvent = WorldEvent<engine::GameObject*, engine::GameObject*>;
  static inline ContactEvent OnEnter;
  static inline ContactEvent OnExit;
  static inline ContactEvent OnStay;  // throttled: about every 0.25 s of contact
  static inline ContactEvent OnEnterCollision;
  static inline ContactEvent OnExitCollision;
  static inline ContactEvent OnStayCollision;  // every physics step

  bool stay = false;    // unused
  float stayCount = 0;  // seconds towards the next OnStay, shared by all of this relay's contacts

  void OnTriggerEnter2D(const engine::Contact2D& c) override;
  void OnTriggerExit2D(const engine::Contact2D& c) override;
  void OnTriggerStay2D(const engine::Contact2D& c) override;
  void OnCollisionEnter2D(const engine::Contact2D& c) override;
  void OnCollisionExit2D(const engine::Contact2D& c) override;
  void OnCollisionStay2D(const engine::Contact2D& c) override;
};

}  // namespace game
