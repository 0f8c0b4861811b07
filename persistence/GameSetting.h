#pragma once
// The player's settings: music, sound effects, vibration and language. Stored as XML under
// "setting"; field names and order are the stored form.
#include "persistence/DeviceLanguage.h"

namespace game {

struct GameSetting {
  bool enableMusic = true;
  bool enableSound = true;
  bool enableVibration = true;
  DeviceLanguage currentLanguage = DeviceLanguage::English;

  template <class V>
  void VisitFields(V&& v) {
    v("enableMusic", enableMusic);
    v("enableSound", enableSound);
    v("enableVibration", enableVibration);
    v("currentLanguage", currentLanguage);
  }
  static constexpr const char* kRecordName = "GameSetting";
};

}  // namespace game
