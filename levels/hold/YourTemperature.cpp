/*
 * Touch ops switch the measurement on and off, and Update adds frame time until the hold is long
 * enough. ScaleUpRedBar then starts the rise and the delayed report together.
 */
#include "levels/hold/YourTemperature.h"

#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void YourTemperature::TouchUpThermo() {
  onTouching = false;
  timer = 0;
}

void YourTemperature::Update() {
  if (!onTouching) return;
  timer += engine::Time().deltaTime;
  // The timer stays past mesurTime while the finger rests, so the flag is set again on later
  // frames; completed is what prevents a second show.
  if (timer >= mesurTime)
    isFinishMesur = true;
  else if (!isFinishMesur)
    return;
  if (!completed) ScaleUpRedBar();
}

void YourTemperature::ScaleUpRedBar() {
  isFinishMesur = false;
  completed = true;
  if (redBar) engine::Tween::Scale(redBar.get(), {1, 1}, 1.5f, engine::Ease::Smooth);
  // The rise takes 1.5 s, so the column stands at full height for another 1.5 s before the report.
  level::Delay(this, 3, [] { level::ReportCompleted(level::kOrigin); });
}

void YourTemperature::WrongTouch() {
  engine::log::Info("WrongTouch()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(YourTemperature) {
  r.field("mesurTime", &YourTemperature::mesurTime);
  r.field("redBar", &YourTemperature::redBar);
  r.op("TouchOnThermo", &YourTemperature::TouchOnThermo);
  r.op("TouchUpThermo", &YourTemperature::TouchUpThermo);
  r.op("WrongTouch", &YourTemperature::WrongTouch);
}

}  // namespace game
