/*
 * Turns one frame of two-finger movement into a change of the caller's scale, and prints a scale
 * on the debug log.
 */
#include "levels/pinch/PinchStep.h"

#include "engine/input/Input.h"
#include "feedback/MobileDebugHelper.h"
#include "levels/common/LevelScript.h"

namespace game::pinch {

bool Step(float speed, float& scale, float& difference) {
  const auto& touches = engine::Input().touches;
  if (touches.size() != 2) return false;
  const engine::Touch& t0 = touches[0];
  const engine::Touch& t1 = touches[1];
  // Position minus this frame's delta is where a finger was one frame ago, so nothing has to be
  // remembered between calls.
  float before = engine::math::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
  float now = engine::math::Distance(t0.position, t1.position);
  // Deltas (10, 0) and (-10, 0) at speed 0.001 give 20 × 0.001 = 0.02; equal deltas give 0.
  difference = (t0.deltaPosition - t1.deltaPosition).Length() * speed;
  if (before > now)
    scale -= difference;
  else if (before < now)
    scale += difference;
  return true;
}

void ShowScale(float v) {
  if (auto* debug = MobileDebugHelper::Instance()) debug->LogOneLine("Scale = " + level::Text(v));
}

}  // namespace game::pinch
