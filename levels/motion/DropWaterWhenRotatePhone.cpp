/*
 * Update sums the time the phone spends upside down and, once there is enough, shows the water and
 * lets CorrectSpot count. The flag is not cleared again, so turning the phone back afterwards
 * takes nothing away.
 */
#include "levels/motion/DropWaterWhenRotatePhone.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "levels/common/LevelScript.h"

namespace game {

void DropWaterWhenRotatePhone::Start() {
  if (water) water->SetActive(false);
  engine::log::Info("{}", level::Text(engine::Input().acceleration));
}

void DropWaterWhenRotatePhone::Update() {
  // Tested before the timer is advanced, so the water appears one frame after the limit is
  // reached.
  if (isUpsideDown && water) water->SetActive(true);
  if (engine::Input().acceleration.y > kUpsideDownY) {
    engine::log::Info("phone is up side down");
    timer += engine::Time().deltaTime;
    // Separate turns add up: 1 s now and 0.5 s later reach the 1.5 needed.
    if (timer >= kSecondsNeeded) isUpsideDown = true;
  }
}

void DropWaterWhenRotatePhone::CorrectSpot() {
  // The right spot tapped too early is reported as a wrong answer.
  if (!isUpsideDown) {
    WrongSpot();
    return;
  }
  engine::log::Info("CorrectSpot()");
  level::ReportCompleted(level::PointerPosition());
}

void DropWaterWhenRotatePhone::WrongSpot() {
  engine::log::Info("WrongSpot()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(DropWaterWhenRotatePhone) {
  r.field("water", &DropWaterWhenRotatePhone::water);
  r.op("CorrectSpot", &DropWaterWhenRotatePhone::CorrectSpot);
  r.op("WrongSpot", &DropWaterWhenRotatePhone::WrongSpot);
}

}  // namespace game
