#include "engine/object/ComponentRegistry.h"

// The content types of ui/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterCongratsPanelType(engine::ComponentRegistry& registry);
void RegisterDeadCountUIType(engine::ComponentRegistry& registry);
void RegisterExitConfirmPanelType(engine::ComponentRegistry& registry);
void RegisterHeartBarUIType(engine::ComponentRegistry& registry);
void RegisterLevelButtonType(engine::ComponentRegistry& registry);
void RegisterLevelNavigationType(engine::ComponentRegistry& registry);
void RegisterMotionHelpPadType(engine::ComponentRegistry& registry);
void RegisterSelectLevelPanelType(engine::ComponentRegistry& registry);
void RegisterTopButtonsType(engine::ComponentRegistry& registry);
void RegisterUIPanelManagerType(engine::ComponentRegistry& registry);
void RegisterVersionUIType(engine::ComponentRegistry& registry);

void RegisterUiTypes(engine::ComponentRegistry& registry) {
  RegisterCongratsPanelType(registry);
  RegisterDeadCountUIType(registry);
  RegisterExitConfirmPanelType(registry);
  RegisterHeartBarUIType(registry);
  RegisterLevelButtonType(registry);
  RegisterLevelNavigationType(registry);
  RegisterMotionHelpPadType(registry);
  RegisterSelectLevelPanelType(registry);
  RegisterTopButtonsType(registry);
  RegisterUIPanelManagerType(registry);
  RegisterVersionUIType(registry);
}

}  // namespace game
