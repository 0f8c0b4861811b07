/*
 * Writes the game master's death total into a text, or "0" without a game master; an unset text is
 * skipped.
 */
#include "ui/DeadCountUI.h"

#include "core/GameMaster.h"
#include "engine/content/Registry.h"

namespace game {

void DeadCountUI::UpdateUI() {
  GameMaster* gm = GameMaster::Instance.get();
  if (deathCount) deathCount->SetText(gm ? std::to_string(gm->playerData.TotalDeath) : "0");
}

MF_REGISTER(DeadCountUI) {
  r.field("deathCount", &DeadCountUI::deathCount);
  r.op("UpdateUI", &DeadCountUI::UpdateUI);
}

}  // namespace game
