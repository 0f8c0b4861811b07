/*
 * Opens and closes the panel by starting transitions on two other objects, found by operation
 * name; either object may be unset, and then that step is skipped.
 */
#include "settings/SelectLanguagePanel.h"

#include "engine/content/Registry.h"
#include "settings/LanguagePanelSetting.h"

namespace game {

void SelectLanguagePanel::Start() { transform().localScale = {0, 0}; }

void SelectLanguagePanel::Show() {
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
  // Recolours the list at each opening, since the language may have changed while the panel was
  // closed.
  if (languagePanelSetting) languagePanelSetting->SetBackgroudByCurrentLanguage();
}

void SelectLanguagePanel::Hide() {
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
}

MF_REGISTER(SelectLanguagePanel) {
  r.field("fadeInObj", &SelectLanguagePanel::fadeInObj);
  r.field("fadeOutObj", &SelectLanguagePanel::fadeOutObj);
  r.field("languagePanelSetting", &SelectLanguagePanel::languagePanelSetting);
  r.op("Show", &SelectLanguagePanel::Show);
  r.op("Hide", &SelectLanguagePanel::Hide);
}

}  // namespace game
