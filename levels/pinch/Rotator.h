#pragma once
// Turns its own object about the screen axis while a press that began on it is under way: moving
// the pointer right or up turns it clockwise, left or down anticlockwise, `_sensitivity` degrees per
// pixel. The press keeps turning the object when the finger leaves it, until it lifts.
#include "engine/base/Math.h"
#include "engine/gesture/PointerHandler.h"

namespace game {

class Rotator : public engine::PointerHandler {
 public:
  float _sensitivity = 1;        // scene: degrees per pixel of pointer movement
  engine::Vec3 _mouseReference;  // code: the pointer's screen position at the previous frame
  engine::Vec3 _mouseOffset;     // code: the pointer's movement in this frame
  engine::Vec3 _rotation;        // code: this frame's turn; only z is set
  bool _isRotating = false;      // code: a press that began on the object is under way

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override { _isRotating = false; }
  void Update() override;
};

}  // namespace game
