/*
 * Computes the rotation from accumulated time: elapsed_ less the delay, folded by the period,
 * gives the place in the current cycle.
 */
#include "levels/common/Wobble.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"

namespace game {

void Wobble::Update() {
  elapsed_ += engine::Time().deltaTime;
  float t = elapsed_ - delay;
  if (t < 0 || period <= 0 || duration <= 0) return;
  // With the default fields, t = 2.575 gives phase 0.075, an eighth of the duration: sin(π/2) ×
  // 0.875 × 8 = 7 degrees.
  float phase = std::fmod(t, period);
  // Two swings that die away, then still until the next wobble.
  float swing = phase < duration ? std::sin(phase / duration * 4 * engine::math::kPi) * (1 - phase / duration) : 0;
  // Written during the rest as well, so a z rotation set elsewhere is replaced by 0.
  transform().localRotation = angle * swing;
}

MF_REGISTER(Wobble) {
  r.field("angle", &Wobble::angle);
  r.field("period", &Wobble::period);
  r.field("duration", &Wobble::duration);
  r.field("delay", &Wobble::delay);
}

}  // namespace game
