#pragma once
// The player's saved progress: hint stock, hearts, counters and the last level completed in order.
// Stored as XML under "playerdata"; field names and order are the stored form.
#include <cstdint>
#include <optional>
#include <string>

#include "persistence/IntRange.h"

namespace game {

struct PlayerData {
  // Counters and the hint stock, with room left to count on; levels, with room for every level the
  // game may ever ship and for the level label to show.
  static constexpr IntRange kCountRange{0, 1'000'000'000};
  static constexpr IntRange kLevelRange{0, 9'999};

  int32_t TotalHint = 2;
  int32_t RemainHeart = 6;
  int32_t TotalDeath = 0;
  int32_t PlayGameCount = 0;                    // game starts, counted by the game master at its creation
  int32_t LastCompletedLevel = 0;               // the unlock rule rests on it
  std::optional<std::string> LastDatePlayGame;  // absent in a new record, "" after ResetData
  bool IsDisableAds = false;

  void ResetData();

  // Visits every stored field in its stored order: v(name, field).
  template <class V>
  void VisitFields(V&& v) {
    v("TotalHint", TotalHint, kCountRange);
    v("RemainHeart", RemainHeart, kCountRange);
    v("TotalDeath", TotalDeath, kCountRange);
    v("PlayGameCount", PlayGameCount, kCountRange);
    v("LastCompletedLevel", LastCompletedLevel, kLevelRange);
    v("LastDatePlayGame", LastDatePlayGame);
    v("IsDisableAds", IsDisableAds);
  }
  static constexpr const char* kRecordName = "PlayerData";
};

}  // namespace game
