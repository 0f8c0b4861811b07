/*
 * Swaps the tapped egg for the hatched one and reports completion after a delay, or reports a
 * wrong tap at once where the pointer is.
 */
#include "levels/tap/FindDifferenceEgg.h"

#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

// Either egg may be missing; the level is completed all the same.
void FindDifferenceEgg::CorrectSelect(engine::GameObject* obj) {
  if (obj) obj->SetActive(false);
  if (hatchedEgg) hatchedEgg->SetActive(true);
  level::Delay(this, 1, [] { level::ReportCompleted(level::kOrigin); });
}

void FindDifferenceEgg::WrongSelect() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(FindDifferenceEgg) {
  r.field("hatchedEgg", &FindDifferenceEgg::hatchedEgg);
  r.op("CorrectSelect", &FindDifferenceEgg::CorrectSelect);
  r.op("WrongSelect", &FindDifferenceEgg::WrongSelect);
}

}  // namespace game
