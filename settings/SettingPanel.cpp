/*
 * Shows and hides the panel through the "BeginTransitions" operation of its fade objects; neither
 * method sets the scale itself.
 */
#include "settings/SettingPanel.h"

#include "engine/content/Registry.h"
#include "settings/LanguagePanelSetting.h"

namespace game {

void SettingPanel::Start() { transform().localScale = {0, 0}; }

void SettingPanel::Show() {
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
  // Runs even when fadeInObj is unset, so the list's highlight is brought up to date at each call.
  if (languagePanelSetting) languagePanelSetting->SetBackgroudByCurrentLanguage();
}

void SettingPanel::Hide() {
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
}

MF_REGISTER(SettingPanel) {
  r.field("fadeInObj", &SettingPanel::fadeInObj);
  r.field("fadeOutObj", &SettingPanel::fadeOutObj);
  r.field("languagePanelSetting", &SettingPanel::languagePanelSetting);
  r.op("Show", &SettingPanel::Show);
  r.op("Hide", &SettingPanel::Hide);
}

}  // namespace game
