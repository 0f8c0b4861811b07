/*
 * Watches the sign's angle each frame and reports success once, after a delay.
 */
#include "levels/pinch/DriveToWest.h"

#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void DriveToWest::Update() {
  if (!sign || _isCompleted) return;
  float angle = level::Angle360(*sign);
  // Allows just under 20 degrees either side of 180: a turn of -170 reads as 190 and counts, while
  // exactly 160 does not.
  if (angle > 160 && angle < 200) {
    _isCompleted = true;
    Complete();
  }
}

void DriveToWest::Complete() {
  level::Delay(this, 2, [] { level::ReportCompleted(level::kOrigin); });
}

MF_REGISTER(DriveToWest) { r.field("sign", &DriveToWest::sign); }

}  // namespace game
