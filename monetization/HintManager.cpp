#include "monetization/HintManager.h"

#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/content/Registry.h"
#include "monetization/HintButtonUI.h"
#include "monetization/UIEffectController.h"
#include "persistence/SaverLoader.h"

namespace game {

void HintManager::ComsumeHint() {
  if (isJustShowHint) return;  // already paid for in this visit; the counter stays as it is
  // The end content has no hint: opening the panel there must not take one for nothing.
  if (LevelManager* lm = LevelManager::Instance(); lm && lm->IsEndContent()) return;
  if (GameMaster* gm = GameMaster::Instance.get(); gm && gm->playerData.TotalHint >= 1) {
    gm->playerData.TotalHint--;
    SaverLoader::SavePlayerData();  // a spent hint stays spent after a crash
    isJustShowHint = true;
    if (auto* fx = UIEffectController::Instance()) fx->ShowMinusHintEffect();
  }
  if (auto* counter = HintButtonUI::Instance()) counter->UpdateUI();
}

MF_REGISTER(HintManager) {
  r.field("isJustShowHint", &HintManager::isJustShowHint);
  r.op("ComsumeHint", &HintManager::ComsumeHint);
  r.op("ResetShowFlag", &HintManager::ResetShowFlag);
}

}  // namespace game
