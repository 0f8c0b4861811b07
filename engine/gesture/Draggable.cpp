#include "engine/gesture/Draggable.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace engine {

void Draggable::OnPointerDown(const PointerEvent& e) {
  if (lifted_) Let();
  if (fingerId_ >= 0) return;  // already held by another finger
  fingerId_ = e.fingerId;
  grabOffset_ = transform().position().xy() - e.worldPosition;
  // Held by the finger: kinematic, so gravity and pushes do not move it, and what it hits is found by
  // Box2D's sweep however fast it goes (a dynamic body against another dynamic one has none).
  Rigidbody2D* rb = MovingBody();
  heldDynamic_ = rb && rb->bodyType == RigidbodyType2D::Dynamic;
  if (heldDynamic_) rb->MakeKinematic();
}

void Draggable::OnPointerUp(const PointerEvent& e) {
  // The lifted touch stays readable to the end of this frame: its physics steps and Update still
  // carry the object to it.
  if (e.fingerId == fingerId_) lifted_ = true;
}

Rigidbody2D* Draggable::MovingBody() const {
  auto* rb = gameObject()->GetComponent<Rigidbody2D>();
  return rb && rb->isActiveAndEnabled() && rb->bodyType != RigidbodyType2D::Static ? rb : nullptr;
}

bool Draggable::Target(Vec2& out) const {
  const Touch* t = fingerId_ >= 0 ? Input().FindTouch(fingerId_) : nullptr;
  if (!t) return false;
  out = Camera::MainView().ScreenToWorld(t->position) + grabOffset_;
  if (areaMax.x > areaMin.x && areaMax.y > areaMin.y)
    out = {std::clamp(out.x, areaMin.x, areaMax.x), std::clamp(out.y, areaMin.y, areaMax.y)};
  return true;
}

void Draggable::Let() {
  if (fingerId_ < 0) return;
  fingerId_ = -1;
  lifted_ = false;
  if (Rigidbody2D* rb = MovingBody()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    // Dynamic again, unless a script chose another type meanwhile.
    if (heldDynamic_ && rb->bodyType == RigidbodyType2D::Kinematic) rb->MakeDynamic();
  }
  heldDynamic_ = false;
}

void Draggable::FixedUpdate() {
  Rigidbody2D* rb = MovingBody();
  Vec2 to;
  if (!rb || !Target(to)) return;
  Vec2 v = (to - transform().position().xy()) * (1 / Time().fixedDeltaTime);
  if (float speed = v.Length(); maxSpeed > 0 && speed > maxSpeed) v = v * (maxSpeed / speed);
  rb->SetVelocity(v);
  rb->SetAngularVelocity(0);
}

void Draggable::Update() {
  if (fingerId_ < 0) return;
  Vec2 to;
  if (!Target(to)) {
    Let();
    return;
  }
  // A body is moved by its velocity, in FixedUpdate; at the lift it is put where the finger lifted,
  // as this frame may have had no physics step to carry it there.
  if (!MovingBody() || lifted_) {
    Transform& tr = transform();
    tr.SetPosition({to.x, to.y, tr.position().z});
  }
  if (lifted_) Let();
}

MF_REGISTER(Draggable) {
  r.field("areaMin", &Draggable::areaMin);
  r.field("areaMax", &Draggable::areaMax);
  r.field("maxSpeed", &Draggable::maxSpeed);
}

}  // namespace engine
