#pragma once
// Input for tests and replays: finger, key and accelerometer events at given times (seconds of
// frame time since the script began), fed into the input state before each frame.
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput {
 public:
  void Press(float at, int finger, Vec2 screen) { Add({at, Step::Kind::Down, finger, screen, KeyCode::None, {}}); }
  void Move(float at, int finger, Vec2 screen) { Add({at, Step::Kind::Move, finger, screen, KeyCode::None, {}}); }
  void Release(float at, int finger, Vec2 screen) { Add({at, Step::Kind::Up, finger, screen, KeyCode::None, {}}); }
  void Key(float at, KeyCode key, bool down) {
    Add({at, down ? Step::Kind::KeyDown : Step::Kind::KeyUp, 0, {}, key, {}});
  }
  void Accel(float at, Vec3 g) { Add({at, Step::Kind::Accel, 0, {}, KeyCode::None, g}); }
  // Moves the accelerometer linearly from `from` to `to` over [at, at + duration].
  void RampAccel(float at, float duration, Vec3 from, Vec3 to);

  // Feeds every step due at `now` (seconds; the time of the coming frame), in order, each timed at
  // its own moment within the frame.
  void Feed(float now, InputState& input);
  bool finished() const { return next_ >= steps_.size(); }
  size_t size() const { return steps_.size(); }  // the input events scheduled
  float endTime() const { return steps_.empty() ? 0 : steps_.back().at; }
  void Clear() {
    steps_.clear();
    next_ = 0;
  }

 private:
  struct Step {
    float at;
    // Scoped, so that Move and Accel do not hide the methods of the same names.
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Accel } kind;
    int finger = 0;
    Vec2 pos;
    KeyCode key = KeyCode::None;
    Vec3 accel;
  };
  void Add(Step s);
  std::vector<Step> steps_;
  size_t next_ = 0;
};

}  // namespace engine
