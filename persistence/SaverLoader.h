#pragma once
// The only code that touches the preference store: loads and saves the saved records as XML text,
// and keeps the daily check's date. The saves without an argument write the live records, which the
// game master installs through `liveRecords` (persistence sits below the core and never includes it).
//
// A stored record that cannot be read in full (malformed XML, another root element, a value out of
// range) is never fatal: the readable fields are kept, the rest take their defaults, a warning names
// the key and the problem, and the stored text is copied to "<key>.unreadable" before any save can
// overwrite it.
#include <string>

#include "persistence/GameInfomation.h"
#include "persistence/GameSetting.h"
#include "persistence/PlayerData.h"

namespace game {

class SaverLoader {
 public:
  static constexpr const char* SETTING_KEY = "setting";
  static constexpr const char* LEVEL_KEY = "level";        // unused
  static constexpr const char* PURCHASE_KEY = "purchase";  // unused
  static constexpr const char* LAST_DATE_PLAY_GAME = "lastDatePlay";
  static constexpr const char* PLAYER_DATA = "playerdata";
  static constexpr const char* GAME_INFORMATION = "game_information";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

  // Where the live records are; either pointer may be null (no game master yet or any more).
  struct LiveRecords {
    GameSetting* setting = nullptr;
    PlayerData* player = nullptr;
  };
  static inline LiveRecords (*liveRecords)() = nullptr;

  static GameSetting LoadGameSetting();
  static void SaveGameSetting();  // the live settings record
  static void SaveGameSetting(const GameSetting& setting);
  static void DeleteSettingData();

  static PlayerData LoadPlayerData();
  static void SavePlayerData();  // the live player record
  static void SavePlayerData(const PlayerData& data);
  static void DeletePlayerData();

  static std::string GetLastDatePlay();
  static void SetLastDatePlay(const std::string& dateS);

  static GameInfomation LoadGameInformation();
  static void SaveGameInformation();
};

// Operations kept for the record layout of an older save scheme; nothing calls them.
class GameDataController {
 public:
  void SavePlayerData() {}
  void LoadPlayerData() {}
  void SaveData();
  void SaveSettingData() {}
  void LoadSettingData() {}
  void SavePurchaseData() {}
};

}  // namespace game
