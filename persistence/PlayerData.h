#pragma once
// The player's saved progress: hint stock, hearts, counters and the last level completed in order.
// Stored as XML under "playerdata"; field names and order are the stored form.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct PlayerData {
  int32_t TotalHint = 2;
  int32_t RemainHeart = 6;
  int32_t TotalDeath = 0;
  int32_t PlayGameCount = 0;       // game starts, counted by the game master at its creation
  int32_t LastCompletedLevel = 0;  // the unlock rule rests on it
  std::optional<std::string> LastDatePlayGame;  // absent in a new record, "" after ResetData
  bool IsDisableAds = false;

  void ResetData();

  // Visits every stored field in its stored order: v(name, field).
  template <class V>
  void VisitFields(V&& v) {
    v("TotalHint", TotalHint);
    v("RemainHeart", RemainHeart);
    v("TotalDeath", TotalDeath);
    v("PlayGameCount", PlayGameCount);
    v("LastCompletedLevel", LastCompletedLevel);
    v("LastDatePlayGame", LastDatePlayGame);
    v("IsDisableAds", IsDisableAds);
  }
  static constexpr const char* kRecordName = "PlayerData";
};

}  // namespace game
