#pragma once
// The shake detector of the levels solved by shaking the phone. A low-pass filter follows the slow
// part of the acceleration (gravity and the way the phone is held); a frame whose reading differs
// from it by at least the threshold is a shake. A level derives from it and says what a shake does
// and which key stands in for one on a keyboard.
//
// The filter factor is applied once per frame, whatever the frame's length, and every frame that
// passes the test runs the shake action again: one vigorous shake usually runs it on several frames
// in a row, so an action that must happen once guards itself.
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"

namespace game {

class ShakeDetector : public engine::Component {
 public:
  float accelerometerUpdateInterval = 1.f / 60.f;  // code, s: nominal time between readings
  float lowPassKernelWidthInSeconds = 1;           // code, s: width of the low-pass filter
  float shakeDetectionThreshold = 2;               // code, g: size of a jolt that counts; squared in Start
  float lowPassFilterFactor = 0;  // code: accelerometerUpdateInterval / lowPassKernelWidthInSeconds
  engine::Vec3 lowPassValue;      // code: the filtered acceleration
  bool _isShaked = false;         // code: a shake has been detected

  // Derived levels that have more to set up call this from their own Start.
  void Start() override;
  // The shortcut key first, then the filter step.
  void Update() override;

 protected:
  explicit ShakeDetector(engine::KeyCode shortcut) : shortcut_(shortcut) {}
  // What a shake does in this level; _isShaked is still false during the first one.
  virtual void OnShake() = 0;

 private:
  void Detected();
  engine::KeyCode shortcut_;
};

}  // namespace game
