#pragma once
// Collider2D: the base of the 2D collider shapes (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D). A collider joins the nearest enabled Rigidbody2D on its object or above it;
// without one it is static. It is part of the world from OnEnable to OnDisable; disabling it ends
// its contacts with exit callbacks. Size, offset and the object's scale are read at every step, so
// scaling the object resizes the shape.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace engine {

class Rigidbody2D;
struct PhysicsShape;

// A collider's shape in its object's local space, before the object's scale.
struct ShapeOutline {
  bool circle = false;
  Vec2 center;               // circle
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon, either winding, convex or not
  bool operator==(const ShapeOutline&) const = default;
};

class Collider2D : public Component {
 public:
  Vec2 offset;
  bool isTrigger = false;  // overlaps are reported, nothing is pushed; may be switched at run time
  float friction = 0.4f;
  float bounciness = 0;  // restitution, 0 … 1

  void SetTrigger(bool trigger) { isTrigger = trigger; }
  // The Rigidbody2D this collider moves with; null for a static collider without one.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the shape as it is now.
  bool OverlapPoint(Vec2 world) const;

  virtual void Outline(ShapeOutline& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  PhysicsShape* shape_ = nullptr;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  void Outline(ShapeOutline& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void Outline(ShapeOutline& out) const override;
};

// Points in the object's local space; a concave outline is split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  void Outline(ShapeOutline& out) const override;
};

}  // namespace engine
