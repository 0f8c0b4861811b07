#include "settings/DropLanguage.h"

#include <vector>

#include "core/GameMaster.h"
#include "engine/content/Registry.h"
#include "settings/LanguageChoice.h"
#include "settings/LocalizationHelper.h"

namespace game {

void DropLanguage::Start() {
  dropdown = gameObject()->GetComponent<engine::Dropdown>();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(std::vector<std::string>(LocalizationHelper::languageStrings.begin(),
                                                LocalizationHelper::languageStrings.end()));
  GameMaster* gm = GameMaster::Instance.get();
  DeviceLanguage current = gm ? gm->gameSetting.currentLanguage : DeviceLanguage::English;
  dropdown->SetValueWithoutNotify(LocalizationHelper::ConvertSystemLanguageToDropdownIndex(current));
}

void DropLanguage::ChangeIndex() {
  if (!dropdown) return;
  ChooseLanguage(LocalizationHelper::ConvertDropdownIndexToSystemLanguage(dropdown->value));
}

MF_REGISTER(DropLanguage) { r.op("ChangeIndex", &DropLanguage::ChangeIndex); }

}  // namespace game
