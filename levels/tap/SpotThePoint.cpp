/*
 * Turns the two kinds of tap into a completed or a wrong report and keeps no state between them.
 */
#include "levels/tap/SpotThePoint.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void SpotThePoint::CorrectSpot() {
  engine::log::Info("CorrectSpot()");
  // The report carries the pointer's position, so it is tied to the tapped place.
  level::ReportCompleted(level::PointerPosition());
}

void SpotThePoint::WrongSpot() {
  engine::log::Info("WrongSpot()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(SpotThePoint) {
  r.op("CorrectSpot", &SpotThePoint::CorrectSpot);
  r.op("WrongSpot", &SpotThePoint::WrongSpot);
}

}  // namespace game
