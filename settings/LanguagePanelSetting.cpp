/*
 * Turns a click on a language entry into a language choice and keeps the list's colours in line
 * with it. The overload for content finds the LanguageButton on the clicked object and hands it to
 * the other, which recolours the list and then calls ChooseLanguage.
 */
#include "settings/LanguagePanelSetting.h"

#include "core/GameMaster.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "settings/LanguageButton.h"
#include "settings/LanguageChoice.h"

namespace game {

namespace {
// Greys every button and highlights those with `code`.
void Highlight(const std::vector<engine::Ref<engine::GameObject>>& buttons, DeviceLanguage code) {
  for (const auto& obj : buttons) {
    // Empty entries and objects without a LanguageButton are passed over.
    auto* b = obj ? obj->GetComponent<LanguageButton>() : nullptr;
    if (!b) continue;
    // Greying first clears the highlight of the previous choice; a matching button is then
    // coloured again.
    b->OnDeselect();
    if (b->systemLanguage == code) b->OnSelected();
  }
}
}  // namespace

void LanguagePanelSetting::OnSelectLanguage(LanguageButton* languageButton) {
  if (!languageButton) return;
  DeviceLanguage code = languageButton->systemLanguage;
  engine::log::Info("Button {} clicked", DeviceLanguageName(code));
  Highlight(languageButtons, code);
  ChooseLanguage(code);
}

void LanguagePanelSetting::SetBackgroudByCurrentLanguage() {
  GameMaster* gm = GameMaster::Instance.get();
  // Without a game master the colours stay as they were.
  if (!gm) return;
  Highlight(languageButtons, gm->gameSetting.currentLanguage);
}

void LanguagePanelSetting::OnSelectLanguage(engine::GameObject* languageButtonObject) {
  auto* button = languageButtonObject ? languageButtonObject->GetComponent<LanguageButton>() : nullptr;
  if (!button) {
    engine::log::Warning("LanguagePanelSetting: {} carries no LanguageButton",
                         languageButtonObject ? languageButtonObject->name : "nothing");
    return;
  }
  OnSelectLanguage(button);
}

MF_REGISTER(LanguagePanelSetting) {
  r.field("languageButtons", &LanguagePanelSetting::languageButtons);
  // The cast picks the GameObject overload, as the name alone is ambiguous.
  r.op("OnSelectLanguage",
       static_cast<void (LanguagePanelSetting::*)(engine::GameObject*)>(&LanguagePanelSetting::OnSelectLanguage));
  r.op("SetBackgroudByCurrentLanguage", &LanguagePanelSetting::SetBackgroudByCurrentLanguage);
}

}  // namespace game
