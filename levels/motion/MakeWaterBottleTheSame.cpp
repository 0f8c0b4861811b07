/*
 * Sums the frames in which the acceleration's y is above the limit; the one that brings the sum to
 * 1.4 s hides the water and schedules the report.
 */
#include "levels/motion/MakeWaterBottleTheSame.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeWaterBottleTheSame::Update() {
  // Testing the flag first ends the counting for good, so the hiding and the report happen once.
  if (isUpsideDown || engine::Input().acceleration.y <= kUpsideDownY) return;
  engine::log::Info("phone is up side down");
  timer += engine::Time().deltaTime;
  if (timer < kSecondsNeeded) return;
  isUpsideDown = true;
  for (auto& w : waters)
    if (w) w->SetActive(false);
  level::Delay(this, kCompletionDelay, [] { level::ReportCompleted(level::kOrigin); });
}

void MakeWaterBottleTheSame::WrongMove() {
  engine::log::Info("WrongAction()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(MakeWaterBottleTheSame) {
  r.field("waters", &MakeWaterBottleTheSame::waters);
  r.op("WrongMove", &MakeWaterBottleTheSame::WrongMove);
}

}  // namespace game
