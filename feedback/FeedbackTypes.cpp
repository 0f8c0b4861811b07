#include "engine/object/ComponentRegistry.h"

// The content types of feedback/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterAudioNameType(engine::ComponentRegistry& registry);
void RegisterMyAudioClipType(engine::ComponentRegistry& registry);
void RegisterAudioAssetType(engine::ComponentRegistry& registry);
void RegisterAudioManagerType(engine::ComponentRegistry& registry);
void RegisterAutoDestroyType(engine::ComponentRegistry& registry);
void RegisterAutoScrollTopType(engine::ComponentRegistry& registry);
void RegisterEffectmanagerType(engine::ComponentRegistry& registry);
void RegisterMobileDebugHelperType(engine::ComponentRegistry& registry);
void RegisterRepeatFromCodeType(engine::ComponentRegistry& registry);
void RegisterSfxType(engine::ComponentRegistry& registry);
void RegisterSfxPlayerType(engine::ComponentRegistry& registry);
void RegisterSpriteAnimatorType(engine::ComponentRegistry& registry);
void RegisterTouchEffectType(engine::ComponentRegistry& registry);
void RegisterWrongNotifyType(engine::ComponentRegistry& registry);

void RegisterFeedbackTypes(engine::ComponentRegistry& registry) {
  RegisterAudioNameType(registry);
  RegisterMyAudioClipType(registry);
  RegisterAudioAssetType(registry);
  RegisterAudioManagerType(registry);
  RegisterAutoDestroyType(registry);
  RegisterAutoScrollTopType(registry);
  RegisterEffectmanagerType(registry);
  RegisterMobileDebugHelperType(registry);
  RegisterRepeatFromCodeType(registry);
  RegisterSfxType(registry);
  RegisterSfxPlayerType(registry);
  RegisterSpriteAnimatorType(registry);
  RegisterTouchEffectType(registry);
  RegisterWrongNotifyType(registry);
}

}  // namespace game
