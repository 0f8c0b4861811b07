#include "engine/object/ComponentRegistry.h"

// The content types of core/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterCollisionTriggerType(engine::ComponentRegistry& registry);
void RegisterGameMasterType(engine::ComponentRegistry& registry);
void RegisterLevelManagerType(engine::ComponentRegistry& registry);
void RegisterLevelTrickType(engine::ComponentRegistry& registry);
void RegisterLoadingType(engine::ComponentRegistry& registry);
void RegisterMainMenuHandlerType(engine::ComponentRegistry& registry);
void RegisterQuestionType(engine::ComponentRegistry& registry);

void RegisterCoreTypes(engine::ComponentRegistry& registry) {
  RegisterCollisionTriggerType(registry);
  RegisterGameMasterType(registry);
  RegisterLevelManagerType(registry);
  RegisterLevelTrickType(registry);
  RegisterLoadingType(registry);
  RegisterMainMenuHandlerType(registry);
  RegisterQuestionType(registry);
}

}  // namespace game
