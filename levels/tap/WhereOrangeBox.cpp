/*
 * Swaps the red and yellow boxes for the orange one when the merge is signalled, and turns taps
 * into reports. isCorrectMove is set by the merge and silences wrong taps from then on.
 */
#include "levels/tap/WhereOrangeBox.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void WhereOrangeBox::Start() {
  if (orange) orange->SetActive(false);
}

void WhereOrangeBox::ShowOrangeBox() {
  isCorrectMove = true;
  if (orange) {
    orange->SetActive(true);
    // The place is read at the merge, so a red box that has been moved gets the orange one where
    // it now stands.
    if (red) orange->transform().SetPosition(red->transform().position());
  }
  if (red) red->SetActive(false);
  if (yellow) yellow->SetActive(false);
}

// Does not check isCorrectMove: it relies on Start having hidden the orange box until the merge.
void WhereOrangeBox::CorrectSpot() {
  engine::log::Info("CorrectSpot()");
  level::ReportCompleted(level::PointerPosition());
}

void WhereOrangeBox::WrongSpot() {
  // After the merge only the orange box answers; a miss is no longer a mistake worth a report.
  if (isCorrectMove) return;
  engine::log::Info("WrongSpot()");
  level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(WhereOrangeBox) {
  r.field("red", &WhereOrangeBox::red);
  r.field("yellow", &WhereOrangeBox::yellow);
  r.field("orange", &WhereOrangeBox::orange);
  r.op("CorrectSpot", &WhereOrangeBox::CorrectSpot);
  r.op("WrongSpot", &WhereOrangeBox::WrongSpot);
}

}  // namespace game
