/*
 * While a press lasts, turns the object each frame by how far the pointer has moved since the
 * frame before.
 */
#include "levels/pinch/Rotator.h"

#include "engine/content/Registry.h"
#include "engine/input/Input.h"

namespace game {

namespace {
engine::Vec3 PointerScreen() {
  engine::Vec2 p = engine::Input().mousePosition();
  return {p.x, p.y, 0};
}
}  // namespace

void Rotator::OnPointerDown(const engine::PointerEvent&) {
  _isRotating = true;
  _mouseReference = PointerScreen();
}

void Rotator::Update() {
  if (!_isRotating) return;
  engine::Vec3 pointer = PointerScreen();
  _mouseOffset = pointer - _mouseReference;
  // At sensitivity 1, a movement of (3, 2) gives -5, while (3, -3) cancels out to 0.
  _rotation.z = -(_mouseOffset.x + _mouseOffset.y) * _sensitivity;
  transform().localRotation += _rotation.z;
  // Without this step the whole way since the press would be added again on every frame.
  _mouseReference = pointer;
}

MF_REGISTER(Rotator) { r.field("_sensitivity", &Rotator::_sensitivity); }

}  // namespace game
