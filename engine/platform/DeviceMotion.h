#pragma once
// The accelerometer where SDL has no sensor driver for it (a browser, whose device motion events
// SDL does not read). Readings are in m/s², the reaction to gravity included, in the screen's axes
// (x to the right, y to the top, z out of the screen), as SDL's accelerometer reports them, so both
// reach the game through GravityFromReaction.
#include <optional>

#include "engine/base/Math.h"

namespace engine {

// Starts listening for the device's motion (nothing on the desktop).
void StartDeviceMotion();
// The latest reading; none before the first motion event (or without motion events at all).
std::optional<Vec3> LatestDeviceMotion();

// What the game reads, in g: gravity itself, the opposite of the reaction an accelerometer feels.
// Upright: (0, 9.81, 0) becomes (0, -1, 0).
inline Vec3 GravityFromReaction(Vec3 metresPerSecond2) {
  constexpr float kStandardGravity = 9.80665f;
  return {-metresPerSecond2.x / kStandardGravity, -metresPerSecond2.y / kStandardGravity,
          -metresPerSecond2.z / kStandardGravity};
}

}  // namespace engine
