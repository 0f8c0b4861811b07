#pragma once
// Draggable: the object follows the finger that pressed on it (see GestureModule), keeping the
// offset at which it was grabbed, in world coordinates, while that finger is down. It moves in
// Update, so a script that pins or constrains the object in LateUpdate wins for the frame, and the
// physics step of the next frame sees the pinned pose. Works with kinematic and dynamic bodies
// (a dynamic body is held still while dragged) and with plain colliders; each Draggable follows one
// finger, so several fingers drag several objects at once.
#include "engine/gesture/PointerHandler.h"
#include "engine/object/Math.h"

namespace engine {

class Draggable : public PointerHandler {
 public:
  bool isDragging() const { return fingerId_ >= 0; }
  int fingerId() const { return fingerId_; }

  void OnDisable() override { fingerId_ = -1; }
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  int fingerId_ = -1;
  Vec2 grabOffset_;
};

}  // namespace engine
