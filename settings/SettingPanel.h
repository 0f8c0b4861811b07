#pragma once
// The settings panel: music, sound and vibration switches and the language list. It starts
// collapsed; the transitions on fadeInObj grow it, those on fadeOutObj close it. Opening it marks the
// saved language in its list.
#include "core/Singleton.h"

namespace game {

class LanguagePanelSetting;

class SettingPanel : public Singleton<SettingPanel> {
 public:
  engine::Ref<engine::GameObject> fadeInObj;
  engine::Ref<engine::GameObject> fadeOutObj;
  engine::Ref<LanguagePanelSetting> languagePanelSetting;  // or none

  void Start() override;
  void Show();
  void Hide();
};

}  // namespace game
