#include "engine/object/ComponentRegistry.h"

// The content types of persistence/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

void RegisterDeviceLanguageType(engine::ComponentRegistry& registry);

void RegisterPersistenceTypes(engine::ComponentRegistry& registry) { RegisterDeviceLanguageType(registry); }

}  // namespace game
