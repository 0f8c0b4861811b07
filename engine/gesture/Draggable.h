#pragma once
// Draggable: the object follows the finger that pressed on it (see GestureModule), keeping the
// offset at which it was grabbed, in world coordinates, while that finger is down.
//
// An object without a rigid body (or with a static one) is moved in Update, so a script that pins or
// constrains it in LateUpdate wins for the frame, and the physics step of the next frame sees the
// pinned pose. A dynamic or kinematic body is moved by its velocity instead: before each physics step
// it is given the velocity that brings it to the finger in that step, without turning, so what rests
// on it or stands in its way is carried or pushed rather than passed through (eggs in a dragged
// basket stay in it). Its picture follows the finger a physics step behind. A dynamic body is held
// kinematic while dragged (gravity and pushes do not move it) and is dynamic again, at rest, when
// the finger lifts: a release is no throw. Each Draggable follows one finger, so several fingers drag
// several objects at once. The lift is where the drag ends: the object is carried to it in that
// frame (on a slow frame the finger may have moved far since the one before; a body is put there if
// the frame's physics steps have not brought it), then let go.
//
// `areaMin` … `areaMax` (world units) is where its position may go while dragged, so a dragged thing
// stays inside the picture (or in the corner a level keeps it in); a finger beyond it drags the object
// along the edge. Left at the default (an empty area), the object goes wherever the finger goes.
//
// `maxSpeed` (world units per second, 0: none) caps how fast a body is moved, so that what it carries
// or pushes is not flung about by a fast finger; the body catches up with the finger once it slows.
#include "engine/base/Math.h"
#include "engine/gesture/PointerHandler.h"

namespace engine {

class Rigidbody2D;

class Draggable : public PointerHandler {
 public:
  Vec2 areaMin;        // scene: lower-left corner of the area the position is kept in
  Vec2 areaMax;        // scene: upper-right corner; the area counts only when it is larger than areaMin
  float maxSpeed = 0;  // scene: world units per second a dragged body moves at most; 0: no limit

  bool isDragging() const { return fingerId_ >= 0 && !lifted_; }
  int fingerId() const { return fingerId_; }

  void OnDisable() override { Let(); }
  void FixedUpdate() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  // The dynamic or kinematic body that carries the object, or null.
  Rigidbody2D* MovingBody() const;
  // Where the finger wants the object; false when the finger is gone.
  bool Target(Vec2& out) const;
  void Let();  // the drag ends

  int fingerId_ = -1;
  Vec2 grabOffset_;
  bool heldDynamic_ = false;  // a dynamic body made kinematic for the drag
  bool lifted_ = false;       // the finger lifted this frame: the last move, then Let in Update
};

}  // namespace engine
