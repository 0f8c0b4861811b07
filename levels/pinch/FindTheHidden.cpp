/*
 * Turns taps into the level's result, with success reported at most once.
 */
#include "levels/pinch/FindTheHidden.h"

#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void FindTheHidden::Found() {
  // Further taps on the found thing are ignored, whereas wrong taps are still reported.
  if (completed) return;
  completed = true;
  level::ReportCompleted(level::PointerPosition());
}

void FindTheHidden::WrongTap() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(FindTheHidden) {
  r.op("Found", &FindTheHidden::Found);
  r.op("WrongTap", &FindTheHidden::WrongTap);
}

}  // namespace game
