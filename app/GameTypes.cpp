/*
 * Fills one component registry with the engine's types first and then those of the game folders,
 * through functions declared here by hand and defined elsewhere.
 */
#include "app/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

// Each game folder's list of its types (<Folder>Types.cpp).
void RegisterPersistenceTypes(engine::ComponentRegistry& registry);
void RegisterCoreTypes(engine::ComponentRegistry& registry);
void RegisterFeedbackTypes(engine::ComponentRegistry& registry);
void RegisterMonetizationTypes(engine::ComponentRegistry& registry);
void RegisterSettingsTypes(engine::ComponentRegistry& registry);
void RegisterUiTypes(engine::ComponentRegistry& registry);
void RegisterLevelTypes(engine::ComponentRegistry& registry);

// A new folder needs a declaration above and a call here; without the call, this function leaves
// its types out.
void RegisterGameTypes(engine::ComponentRegistry& registry) {
  engine::RegisterEngineTypes(registry);
  RegisterPersistenceTypes(registry);
  RegisterCoreTypes(registry);
  RegisterFeedbackTypes(registry);
  RegisterMonetizationTypes(registry);
  RegisterSettingsTypes(registry);
  RegisterUiTypes(registry);
  RegisterLevelTypes(registry);
}

}  // namespace game
