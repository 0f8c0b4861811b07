/*
 * Writes the hint stock from the player data into the button's text, and does nothing while no
 * text is assigned.
 */
#include "monetization/HintButtonUI.h"

#include "core/GameMaster.h"
#include "engine/content/Registry.h"

namespace game {

void HintButtonUI::UpdateUI() {
  if (!totalHint) return;
  GameMaster* gm = GameMaster::Instance.get();
  totalHint->SetText(std::to_string(gm ? gm->playerData.TotalHint : 0));
}

MF_REGISTER(HintButtonUI) {
  r.field("totalHint", &HintButtonUI::totalHint);
  r.op("UpdateUI", &HintButtonUI::UpdateUI);
}

}  // namespace game
