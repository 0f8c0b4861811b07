#pragma once
// The "Motion and multi-touch help" pad. With the help switched on, a level whose trick needs the
// phone's motion or a second finger (its root carries a LevelTrick) shows a small pad in the
// picture's corner that plays those inputs as the phone would give them: a shake, the phone turned
// over, tilted left or right (each stays until pressed again), and a second finger, pinned where the
// player taps next and held until the pad's finger button is pressed again. The level's scripts see
// only the input. The pad is the same on every such level, so it tells nothing of the trick.
// The help is switched on in the settings (MotionHelpSwitch).
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace game {

class MotionHelpPad : public engine::Component {
 public:
  static constexpr int kPinnedFinger = 9;  // above the fingers a hand puts down

  engine::Ref<engine::GameObject> pad;        // scene: the pad's buttons
  engine::Ref<engine::GameObject> pinMarker;  // scene: shows where the pinned finger is held
  engine::Ref<engine::GameObject> armedMark;  // scene: shown while the next tap pins the finger

  void Update() override;
  void OnDisable() override;

  // Bound to the pad's buttons.
  void Shake();
  void TurnOver();
  void TiltLeft();
  void TiltRight();
  void SecondFinger();

 private:
  enum class Pose { Upright, Left, Right, UpsideDown };
  void SetPose(Pose p) { pose_ = pose_ == p ? Pose::Upright : p; }
  bool Needed() const;
  void Lift();
  void PlaceMarker(engine::Vec2 screen);

  Pose pose_ = Pose::Upright;
  float shakeLeft_ = 0, shakeClock_ = 0;
  bool moving_ = false;  // the acceleration was set by the pad last frame
  bool armed_ = false;
  int armingFinger_ = -1;
  engine::Vec2 armingAt_;
  bool pinned_ = false;
  engine::Vec2 pinnedAt_;
  engine::Ref<engine::GameObject> level_;  // the level the pad was last judged for
  bool needed_ = false;
  bool enabled_ = false;
  float nextRead_ = 0;
};

}  // namespace game
