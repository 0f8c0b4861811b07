/*
 * Forwards velocity, force and pose calls to a Box2D body while body_ is set, and falls back on
 * stored values or the object's transform while it is null. Angles are degrees on this side and
 * radians in Box2D, so each crossing converts them. Enabling and disabling hand the component to
 * PhysicsWorld.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/content/Registry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Add(this); }

// Looks the world up instead of calling Get(), which would create one just to remove a body from
// it.
void Rigidbody2D::OnDisable() {
  ModuleList* modules = FindModules();
  if (!modules) return;
  if (auto* w = modules->find<PhysicsWorld>()) w->Remove(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (body_) ApplyBodySettings(*body_);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->body->GetLinearVelocity();
  return {v.x, v.y};
}

// The value is stored even without a body. A zero velocity leaves a sleeping body asleep.
void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (!body_) return;
  body_->body->SetLinearVelocity({v.x, v.y});
  if (v != Vec2{}) body_->body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (!body_) return;
  body_->body->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
  if (degreesPerSecond != 0) body_->body->SetAwake(true);
}

// Without a body the force is dropped, not held as a velocity is. Box2D ignores both modes on
// bodies that aren't dynamic. At mass 2, an impulse of 6 adds 3 to the velocity.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  // Box2D clears forces after every step, so a force acts during exactly one step.
  if (mode == ForceMode2D::Force)
    body_->body->ApplyForceToCenter({force.x, force.y}, true);
  else
    body_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

// With a body, this can lag behind an object moved since the last sync.
Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->body->GetAngle() * math::kRad2Deg : transform().rotation();
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->body->IsAwake(); }

MF_REGISTER_ENUM(RigidbodyType2D, {{"Dynamic", RigidbodyType2D::Dynamic},
                                   {"Kinematic", RigidbodyType2D::Kinematic},
                                   {"Static", RigidbodyType2D::Static}});

MF_REGISTER(Rigidbody2D) {
  r.field("bodyType", &Rigidbody2D::bodyType);
  r.field("gravityScale", &Rigidbody2D::gravityScale);
  r.field("mass", &Rigidbody2D::mass);
  r.field("drag", &Rigidbody2D::drag);
  r.field("angularDrag", &Rigidbody2D::angularDrag);
  r.field("freezeRotation", &Rigidbody2D::freezeRotation);
  r.op("MakeDynamic", &Rigidbody2D::MakeDynamic);
  r.op("MakeKinematic", &Rigidbody2D::MakeKinematic);
  r.op("MakeStatic", &Rigidbody2D::MakeStatic);
}

}  // namespace engine
