#pragma once
// Registers the engine's content types (components, structs and enums) in `registry`. The game calls
// it before reading any content; calling it again changes nothing.

namespace engine {

class ComponentRegistry;
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace engine
