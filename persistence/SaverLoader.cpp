/*
 * Moves whole records between memory and the preference store, one key per record. Loads go
 * through LoadRecord and saves through SaveRecord, which catch standard exceptions, so callers get
 * a usable record or just a log line. The saves without an argument ask `liveRecords` for the
 * record and pass it to the overload that takes one. The daily date bypasses this path and is
 * stored as plain text.
 */
#include "persistence/SaverLoader.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/Helper.h"

namespace game {

namespace log = engine::log;

namespace {

engine::PreferenceStore& Store() { return engine::Engine::Get().prefs(); }

// The separator goes in front of a part once there is text before it: "a", "b" gives "a; b", and
// an empty list gives "".
std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Always returns a record: an absent key gives a default T without a warning, damaged text gives
// what Deserialize could fill, and an exception gives a default T.
template <class T>
T LoadRecord(const char* key) {
  try {
    std::optional<std::string> text = Store().Get(key);
    if (!text) return T{};
    std::vector<std::string> problems;
    T record = Helper::Deserialize<T>(*text, problems);
    if (!problems.empty()) {
      // For "playerdata" the copy goes under "playerdata.unreadable". It is made here, during the
      // load, because the next save under `key` replaces the original text.
      std::string keep = std::string(key) + SaverLoader::UNREADABLE_SUFFIX;
      bool kept = Store().Set(keep, *text);
      log::Warning(
          "SAVE: the stored \"{}\" cannot be read in full: {}. Readable fields are kept, the rest are "
          "defaults{}",
          key, Join(problems),
          kept ? fmt::format("; the stored text is kept under \"{}\"", keep)
               : fmt::format("; the stored text could NOT be copied to \"{}\"", keep));
    }
    return record;
  } catch (const std::exception& e) {
    log::Error("SAVE: loading \"{}\" failed: {}; defaults are used", key, e.what());
    return T{};
  }
}

// Serializes before touching the store, so a record that cannot be written leaves the earlier text
// in place. True means the store accepted the text; callers log success only then.
template <class T>
bool SaveRecord(const char* key, const T& record) {
  try {
    std::string err;
    std::optional<std::string> text = Helper::Serialize(record, err);
    if (!text) {
      log::Error("SAVE: cannot write \"{}\": {}", key, err);
      return false;
    }
    if (!Store().Set(key, *text)) {
      log::Error("SAVE: the store refused \"{}\"", key);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    log::Error("SAVE: saving \"{}\" failed: {}", key, e.what());
    return false;
  }
}

}  // namespace

GameSetting SaverLoader::LoadGameSetting() {
  log::Info("Load game setting");
  return LoadRecord<GameSetting>(SETTING_KEY);
}

void SaverLoader::SaveGameSetting() {
  // Asked anew at each save, never cached, since the record may come and go with its owner.
  GameSetting* live = liveRecords ? liveRecords().setting : nullptr;
  if (!live) {
    log::Error("SAVE: no game master; the settings are not saved");
    return;
  }
  SaveGameSetting(*live);
}

void SaverLoader::SaveGameSetting(const GameSetting& setting) {
  if (SaveRecord(SETTING_KEY, setting)) log::Info("Save game setting");
}

void SaverLoader::DeleteSettingData() {
  Store().Delete(SETTING_KEY);
  log::Info("Delete game setting data");
}

PlayerData SaverLoader::LoadPlayerData() { return LoadRecord<PlayerData>(PLAYER_DATA); }

void SaverLoader::SavePlayerData() {
  PlayerData* live = liveRecords ? liveRecords().player : nullptr;
  if (!live) {
    log::Error("SAVE: no game master; the player data are not saved");
    return;
  }
  SavePlayerData(*live);
}

void SaverLoader::SavePlayerData(const PlayerData& data) {
  if (SaveRecord(PLAYER_DATA, data))
    log::Info("Save player data => last Level + hint = {} --- {}", data.LastCompletedLevel, data.TotalHint);
}

void SaverLoader::DeletePlayerData() {
  Store().Delete(PLAYER_DATA);
  log::Info("Delete Player Data");
}

// A date never stored reads as "", the same as a stored empty one.
std::string SaverLoader::GetLastDatePlay() { return Store().Get(LAST_DATE_PLAY_GAME).value_or(""); }

void SaverLoader::SetLastDatePlay(const std::string& dateS) {
  if (!Store().Set(LAST_DATE_PLAY_GAME, dateS)) log::Error("SAVE: the store refused \"{}\"", LAST_DATE_PLAY_GAME);
}

GameInfomation SaverLoader::LoadGameInformation() { return LoadRecord<GameInfomation>(GAME_INFORMATION); }

void SaverLoader::SaveGameInformation() { SaveRecord(GAME_INFORMATION, GameInfomation{}); }

void GameDataController::SaveData() { log::Info("SaveLevelData()"); }

}  // namespace game
