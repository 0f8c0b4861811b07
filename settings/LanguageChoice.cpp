/*
 * Applies a language pick to the game master's settings, or only logs an error without one.
 */
#include "settings/LanguageChoice.h"

#include "core/GameMaster.h"
#include "engine/base/Log.h"
#include "persistence/SaverLoader.h"

namespace game {

void ChooseLanguage(DeviceLanguage code) {
  GameMaster* gm = GameMaster::Instance.get();
  if (!gm) {
    engine::log::Error("ChooseLanguage({}): no game master holds the settings", DeviceLanguageName(code));
    return;
  }
  // Must come before the save, which takes no argument and writes the live record.
  gm->gameSetting.currentLanguage = code;
  gm->SetLocalizationLanguage();
  SaverLoader::SaveGameSetting();
}

}  // namespace game
