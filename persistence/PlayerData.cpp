/*
 * Puts an existing player record back to a new game's counts in place.
 */
#include "persistence/PlayerData.h"

namespace game {

void PlayerData::ResetData() {
  LastCompletedLevel = 0;
  TotalHint = 2;
  RemainHeart = 6;
  TotalDeath = 0;
  PlayGameCount = 0;
  IsDisableAds = false;
  LastDatePlayGame = std::string();
}

}  // namespace game
