#pragma once
// The phone's motion as the game plays it without the sensor: the desktop keys and the on-screen
// help pad give the same tilt and the same shake, so a trick played with one plays with the other.
#include <cmath>

#include "engine/input/Input.h"

namespace engine::motion {

// A tilt of 60 degrees from upright.
constexpr float kTiltSin = 0.866f, kTiltCos = 0.5f;
constexpr Vec3 kUpsideDown{0, 1, 0};
// A shake: half a second of ±2.5 g jolts, changing side 24 times a second.
constexpr float kShakeSeconds = 0.5f, kShakeG = 2.5f, kShakeHalfPeriod = 1.f / 24.f;

// The acceleration of the phone tilted along x (−1 left edge down, 1 right edge down) and z
// (−1 top edge away from the viewer, 1 towards); upright for (0, 0).
inline Vec3 Tilted(float x, float z) {
  if (x == 0 && z == 0) return InputState::kUpright;
  Vec3 v{x * kTiltSin, -kTiltCos, z * kTiltSin};
  return v * (1.f / v.Length());
}

// The jolt added to the acceleration `clock` seconds into a shake.
inline Vec3 ShakeJolt(float clock) {
  float sign = static_cast<int>(clock / kShakeHalfPeriod) % 2 == 0 ? 1.f : -1.f;
  return {sign * kShakeG, sign * 0.6f, 0};
}

}  // namespace engine::motion
