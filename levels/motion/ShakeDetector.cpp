/*
 * Compares each reading with a slowly following average and hands large differences to the derived
 * level's OnShake.
 */
#include "levels/motion/ShakeDetector.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "levels/common/LevelScript.h"

namespace game {

void ShakeDetector::Start() {
  // Squared so that Update can compare squared lengths without a root: 2 becomes 4. Running Start
  // twice would square it again.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  lowPassValue = engine::Input().acceleration;
}

void ShakeDetector::Update() {
  if (engine::Input().GetKeyDown(shortcut_)) Detected();

  engine::Vec3 a = engine::Input().acceleration;
  lowPassValue = engine::math::Lerp(lowPassValue, a, engine::math::Clamp01(lowPassFilterFactor));
  // The filter has already taken in 1/60 of the change, so a jolt of exactly 2 from rest leaves
  // 1.97 and falls short.
  engine::Vec3 d = a - lowPassValue;
  if (d.x * d.x + d.y * d.y + d.z * d.z >= shakeDetectionThreshold) Detected();
}

void ShakeDetector::Detected() {
  engine::log::Info("Shake event detected at time {}", level::Text(engine::Time().time));
  OnShake();
  _isShaked = true;
}

}  // namespace game
