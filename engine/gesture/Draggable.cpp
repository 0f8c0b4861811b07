#include "engine/gesture/Draggable.h"

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace engine {

void Draggable::OnPointerDown(const PointerEvent& e) {
  if (fingerId_ >= 0) return;  // already held by another finger
  fingerId_ = e.fingerId;
  grabOffset_ = transform().position().xy() - e.worldPosition;
}

void Draggable::OnPointerUp(const PointerEvent& e) {
  if (e.fingerId == fingerId_) fingerId_ = -1;
}

void Draggable::Update() {
  if (fingerId_ < 0) return;
  const Touch* t = Input.FindTouch(fingerId_);
  if (!t) {
    fingerId_ = -1;
    return;
  }
  Vec2 to = Camera::MainView().ScreenToWorld(t->position) + grabOffset_;
  Transform& tr = transform();
  tr.SetPosition({to.x, to.y, tr.position().z});
  // A dragged dynamic body is held: gravity and pushes must not build up speed for the release.
  if (auto* rb = gameObject()->GetComponent<Rigidbody2D>(); rb && rb->bodyType == RigidbodyType2D::Dynamic) {
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
  }
}

MF_REGISTER(Draggable) {}

}  // namespace engine
