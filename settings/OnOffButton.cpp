/*
 * Ties one on/off switch to the settings flag its `type` selects. `_enable` is the switch's own
 * copy: UpdateInternalState fills it from the record, a click writes it back, and UpdateUI draws
 * from it alone. Code that changes the record elsewhere must therefore call UpdateInternalState
 * and then UpdateUI to refresh the switch.
 */
#include "settings/OnOffButton.h"

#include "core/GameMaster.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "feedback/AudioManager.h"
#include "persistence/SaverLoader.h"

namespace game {

using OnOffType = OnOffButton::Type;
MF_REGISTER_ENUM(OnOffType, {{"Music", OnOffButton::Type::Music},
                             {"Sound", OnOffButton::Type::Sound},
                             {"Vibration", OnOffButton::Type::Vibration}});

void OnOffButton::Start() {
  currentImage = gameObject()->GetComponent<engine::Image>();
  // Read before drawing, or the first picture would show the default "on" even for a saved "off".
  UpdateInternalState();
  UpdateUI();
}

void OnOffButton::ChangeStateByClick() {
  engine::log::Info("ChangeStateByClick()");
  // The flip and redraw come before the game master check, so without one the picture still
  // changes but nothing is stored.
  _enable = !_enable;
  UpdateUI();
  GameMaster* gm = GameMaster::Instance.get();
  if (!gm) {
    engine::log::Error("OnOffButton: no game master holds the settings");
    return;
  }
  switch (type) {
    case Type::Sound:
      gm->gameSetting.enableSound = _enable;
      break;
    case Type::Vibration:
      gm->gameSetting.enableVibration = _enable;
      break;
    case Type::Music:
      gm->gameSetting.enableMusic = _enable;
      // Music is the one type acted on here; for sound and vibration only the flag is written.
      // With no audio manager the music choice is still saved.
      if (auto* audio = AudioManager::Instance()) {
        if (_enable)
          audio->PlayMusic();
        else
          audio->StopMusic();
      }
      break;
  }
  SaverLoader::SaveGameSetting();
}

// Changes the switch's look and its own copy only; the settings record is neither written nor
// saved.
void OnOffButton::SetEnable(bool enable) {
  _enable = enable;
  UpdateUI();
}

void OnOffButton::UpdateInternalState() {
  GameMaster* gm = GameMaster::Instance.get();
  // Without a game master `_enable` keeps its present value.
  if (!gm) return;
  switch (type) {
    case Type::Music:
      _enable = gm->gameSetting.enableMusic;
      break;
    case Type::Sound:
      _enable = gm->gameSetting.enableSound;
      break;
    case Type::Vibration:
      _enable = gm->gameSetting.enableVibration;
      break;
  }
}

void OnOffButton::UpdateUI() {
  if (currentImage) currentImage->SetSprite(_enable ? onImage : offImage);
  if (engine::GameObject* mark = offMark.get()) mark->SetActive(!_enable);
}

MF_REGISTER(OnOffButton) {
  r.field("switchType", &OnOffButton::type);  // "type" names the component in content
  r.field("onImage", &OnOffButton::onImage);
  r.field("offImage", &OnOffButton::offImage);
  r.field("offMark", &OnOffButton::offMark);
  r.op("ChangeStateByClick", &OnOffButton::ChangeStateByClick);
  r.op("SetEnable", &OnOffButton::SetEnable);
  r.op("UpdateInternalState", &OnOffButton::UpdateInternalState);
  r.op("UpdateUI", &OnOffButton::UpdateUI);
}

}  // namespace game
