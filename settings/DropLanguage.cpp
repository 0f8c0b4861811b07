/*
 * Keeps a drop-down and the saved language in step in both directions. A pick goes through
 * ChooseLanguage; a language change comes back through the listener, which sets the shown entry
 * from the settings record.
 */
#include "settings/DropLanguage.h"

#include <vector>

#include "core/GameMaster.h"
#include "engine/content/Registry.h"
#include "engine/loc/Localization.h"
#include "settings/LanguageChoice.h"
#include "settings/LocalizationHelper.h"

namespace game {

void DropLanguage::Start() {
  dropdown = gameObject()->GetComponent<engine::Dropdown>();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(std::vector<std::string>(LocalizationHelper::languageStrings.begin(),
                                                LocalizationHelper::languageStrings.end()));
  ShowSavedLanguage();
}

void DropLanguage::OnEnable() {
  // Zero means not subscribed; the check keeps a repeated enable from adding a second listener.
  if (listener_ == 0)
    listener_ =
        engine::Localization::OnLanguageChanged().Add(this, [this](const std::string&) { ShowSavedLanguage(); });
  ShowSavedLanguage();
}

void DropLanguage::OnDisable() {
  engine::Localization::OnLanguageChanged().Remove(listener_);
  listener_ = 0;
}

void DropLanguage::ShowSavedLanguage() {
  if (!dropdown) return;  // not started yet: Start shows it
  GameMaster* gm = GameMaster::Instance.get();
  DeviceLanguage current = gm ? gm->gameSetting.currentLanguage : DeviceLanguage::English;
  // Set without notifying, because the value-changed handler is ChangeIndex, which would choose
  // and save the language again.
  dropdown->SetValueWithoutNotify(LocalizationHelper::ConvertSystemLanguageToDropdownIndex(current));
}

void DropLanguage::ChangeIndex() {
  if (!dropdown) return;
  ChooseLanguage(LocalizationHelper::ConvertDropdownIndexToSystemLanguage(dropdown->value));
}

MF_REGISTER(DropLanguage) { r.op("ChangeIndex", &DropLanguage::ChangeIndex); }

}  // namespace game
