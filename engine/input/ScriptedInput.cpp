#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Add(Step s) {
  // Keep time order; steps at the same time stay in the order they were added.
  auto it = std::upper_bound(steps_.begin() + static_cast<long>(next_), steps_.end(), s.at,
                             [](float t, const Step& x) { return t < x.at; });
  steps_.insert(it, s);
}

void ScriptedInput::RampAccel(float at, float duration, Vec3 from, Vec3 to) {
  const int n = std::max(1, static_cast<int>(duration / 0.02f));
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    Accel(at + duration * t, math::Lerp(from, to, t));
  }
}

void ScriptedInput::Feed(float now, InputState& input) {
  while (next_ < steps_.size() && steps_[next_].at <= now + 1e-5f) {
    const Step& s = steps_[next_++];
    input.SetEventAge(now - s.at);  // each step happens at its own time, whatever the frames
    switch (s.kind) {
      case Step::Kind::Down:
        input.FingerDown(s.finger, s.pos);
        break;
      case Step::Kind::Move:
        input.FingerMove(s.finger, s.pos);
        break;
      case Step::Kind::Up:
        input.FingerUp(s.finger, s.pos);
        break;
      case Step::Kind::KeyDown:
        input.KeyDown(s.key);
        break;
      case Step::Kind::KeyUp:
        input.KeyUp(s.key);
        break;
      case Step::Kind::Accel:
        input.SetAcceleration(s.accel);
        break;
    }
  }
  input.SetEventAge(0);
}

}  // namespace engine
