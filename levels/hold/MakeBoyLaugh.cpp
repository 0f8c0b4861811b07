/*
 * The touch ops set a flag, and Update turns it into a growing count that drives both the bar and
 * the laugh. Reaching the goal swaps the two pictures of the boy, plays the sound and schedules
 * the completion report.
 */
#include "levels/hold/MakeBoyLaugh.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeBoyLaugh::OnTouchArmpit() {
  engine::log::Info("On touch armpit");
  _isTouchingArmpit = true;
}

void MakeBoyLaugh::Update() {
  // After the laugh the count and the bar freeze, which also keeps the sound and the report from
  // starting again.
  if (_isLaughed || !_isTouchingArmpit) return;
  // A step per frame, not per second: the bar fills faster at a higher frame rate.
  _timer += speed;
  if (_timer > 0.3f && bar) bar->SetActive(true);
  // With the default fields this takes 167 frames, about 2.8 s at 60 frames per second.
  if (_timer >= time) {
    _isLaughed = true;
    if (boyIdle) boyIdle->SetEnabled(false);
    if (boyLaughing) boyLaughing->SetActive(true);
    level::PlaySfx(*this, "laughing");
    level::Delay(this, 2, [] {
      engine::log::Info("Level completed");
      // The notification's world position is the pointer in viewport units, unconverted.
      level::ReportCompleted(level::PointerViewportPosition());
    });
  }
  // The count goes in as it is, so a full bar stands for a count of 1, the default of time.
  SetSize(_timer);
}

void MakeBoyLaugh::SetSize(float sizeNormalized) {
  if (barIndicator) barIndicator->transform().localScale = {std::clamp(sizeNormalized, 0.f, 1.f), 1};
}

void MakeBoyLaugh::WrongMove() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(MakeBoyLaugh) {
  r.field("time", &MakeBoyLaugh::time);
  r.field("speed", &MakeBoyLaugh::speed);
  r.field("boyIdle", &MakeBoyLaugh::boyIdle);
  r.field("boyLaughing", &MakeBoyLaugh::boyLaughing);
  r.field("bar", &MakeBoyLaugh::bar);
  r.field("barIndicator", &MakeBoyLaugh::barIndicator);
  r.op("OnTouchArmpit", &MakeBoyLaugh::OnTouchArmpit);
  r.op("DeTouchArmpit", &MakeBoyLaugh::DeTouchArmpit);
  r.op("WrongMove", &MakeBoyLaugh::WrongMove);
}

}  // namespace game
