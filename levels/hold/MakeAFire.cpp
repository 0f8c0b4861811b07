/*
 * The touch ops only flip isTouchingOnWood; Update turns that flag into held time, and the frame
 * that reaches timeToFire calls Fired, which schedules the completion report.
 */
#include "levels/hold/MakeAFire.h"

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeAFire::Update() {
  if (!isTouchingOnWood) {
    _timer = 0;
    return;
  }
  _timer += engine::Time().deltaTime;
  // _timer goes on growing while the finger stays, so _isFired is what limits Fired to one call,
  // even after a second hold.
  if (_timer >= timeToFire && !_isFired) {
    Fired();
    _isFired = true;
  }
}

void MakeAFire::Fired() {
  if (fire) fire->SetActive(true);
  level::Delay(this, 2, [] { level::ReportCompleted(level::PointerPosition()); });
}

void MakeAFire::WrongAction() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(MakeAFire) {
  r.field("fire", &MakeAFire::fire);
  r.field("timeToFire", &MakeAFire::timeToFire);
  r.op("TouchOnWood", &MakeAFire::TouchOnWood);
  r.op("TouchUpWood", &MakeAFire::TouchUpWood);
  r.op("WrongAction", &MakeAFire::WrongAction);
}

}  // namespace game
