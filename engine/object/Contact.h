#pragma once
// Plain event records handed to Component callbacks by the physics and gesture layers.
#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Collider2D;
class Rigidbody2D;

// One side of a 2D contact, as seen from the component receiving the callback.
struct Contact2D {
  GameObject* other = nullptr;  // the object that owns the other collider
  Collider2D* otherCollider = nullptr;
  Collider2D* collider = nullptr;         // this side's collider
  Rigidbody2D* otherRigidbody = nullptr;  // null when the other collider has no body
  GameObject* otherBodyObject = nullptr;  // the object of the other body (or `other` when none)
  Vec2 point;                             // a contact point in world units (solid contacts)
};

// A finger on the screen going down on, or lifting from, an object's collider.
struct PointerEvent {
  int fingerId = 0;
  Vec2 screenPosition;  // pixels, origin at the bottom left
  Vec2 worldPosition;
  float time = 0;  // game time of the press or the lift (Touch::time)
};

}  // namespace engine
