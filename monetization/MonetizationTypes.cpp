#include "engine/object/ComponentRegistry.h"

// The content types of monetization/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterAppPromotePanelType(engine::ComponentRegistry& registry);
void RegisterInternalAppPromoteHelperType(engine::ComponentRegistry& registry);
void RegisterDailyRewardType(engine::ComponentRegistry& registry);
void RegisterGoogleAdmobMediationHelperType(engine::ComponentRegistry& registry);
void RegisterHintButtonUIType(engine::ComponentRegistry& registry);
void RegisterHintManagerType(engine::ComponentRegistry& registry);
void RegisterHintPanelType(engine::ComponentRegistry& registry);
void RegisterNoInternetPanelType(engine::ComponentRegistry& registry);
void RegisterUIEffectControllerType(engine::ComponentRegistry& registry);
void RegisterWatchVideoAdsButtonUIType(engine::ComponentRegistry& registry);

void RegisterMonetizationTypes(engine::ComponentRegistry& registry) {
  RegisterAppPromotePanelType(registry);
  RegisterInternalAppPromoteHelperType(registry);
  RegisterDailyRewardType(registry);
  RegisterGoogleAdmobMediationHelperType(registry);
  RegisterHintButtonUIType(registry);
  RegisterHintManagerType(registry);
  RegisterHintPanelType(registry);
  RegisterNoInternetPanelType(registry);
  RegisterUIEffectControllerType(registry);
  RegisterWatchVideoAdsButtonUIType(registry);
}

}  // namespace game
