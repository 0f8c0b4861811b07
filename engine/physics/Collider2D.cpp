/*
 * Connects the collider components to the PhysicsWorld and describes their shapes. Enabling adds a
 * collider to the world, which gives it a shape record; disabling takes it out again. The Outline
 * overrides report plain geometry that the world compares and turns into fixtures.
 */
#include "engine/physics/Collider2D.h"

#include "engine/content/Registry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void Collider2D::OnEnable() { PhysicsWorld::Get().Add(this); }

// Looks the world up instead of calling Get(), which would create one; during teardown the modules
// or the world may already be gone.
void Collider2D::OnDisable() {
  ModuleList* modules = FindModules();
  if (!modules) return;
  if (auto* w = modules->find<PhysicsWorld>()) w->Remove(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return shape_ && shape_->body ? shape_->body->rb : nullptr; }

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (!shape_) return false;
  // Brings in moves and size changes made since the last step, so the test sees the current shape.
  PhysicsWorld::Get().SyncTransforms();
  // A concave polygon has several fixtures; a hit on one is enough.
  for (b2Fixture* f : shape_->fixtures)
    if (f->TestPoint({world.x, world.y})) return true;
  return false;
}

void BoxCollider2D::Outline(ShapeOutline& out) const {
  Vec2 h = size * 0.5f;
  out.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                offset + Vec2{-h.x, h.y}};
}

void CircleCollider2D::Outline(ShapeOutline& out) const {
  out.circle = true;
  out.center = offset;
  out.radius = radius;
}

void PolygonCollider2D::Outline(ShapeOutline& out) const {
  out.points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
}

MF_REGISTER(Collider2D) {
  r.field("offset", &Collider2D::offset);
  r.field("isTrigger", &Collider2D::isTrigger);
  r.field("friction", &Collider2D::friction);
  r.field("bounciness", &Collider2D::bounciness);
  r.op("SetTrigger", &Collider2D::SetTrigger);
}

MF_REGISTER(BoxCollider2D) {
  r.base("Collider2D");
  r.field("size", &BoxCollider2D::size);
}

MF_REGISTER(CircleCollider2D) {
  r.base("Collider2D");
  r.field("radius", &CircleCollider2D::radius);
}

MF_REGISTER(PolygonCollider2D) {
  r.base("Collider2D");
  r.field("points", &PolygonCollider2D::points);
}

}  // namespace engine
