#include "engine/object/ComponentRegistry.h"

// The content types of settings/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterDropLanguageType(engine::ComponentRegistry& registry);
void RegisterLanguageButtonType(engine::ComponentRegistry& registry);
void RegisterLanguagePanelSettingType(engine::ComponentRegistry& registry);
void RegisterMotionHelpSwitchType(engine::ComponentRegistry& registry);
void RegisterOnOffTypeType(engine::ComponentRegistry& registry);
void RegisterOnOffButtonType(engine::ComponentRegistry& registry);
void RegisterSelectLanguagePanelType(engine::ComponentRegistry& registry);
void RegisterSettingPanelType(engine::ComponentRegistry& registry);

void RegisterSettingsTypes(engine::ComponentRegistry& registry) {
  RegisterDropLanguageType(registry);
  RegisterLanguageButtonType(registry);
  RegisterLanguagePanelSettingType(registry);
  RegisterMotionHelpSwitchType(registry);
  RegisterOnOffTypeType(registry);
  RegisterOnOffButtonType(registry);
  RegisterSelectLanguagePanelType(registry);
  RegisterSettingPanelType(registry);
}

}  // namespace game
