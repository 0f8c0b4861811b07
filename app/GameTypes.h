#pragma once
// Registers every content type, the engine's and the game's, in `registry`: the game does it first
// thing, the tests and benchmarks before they run. Calling it again changes nothing.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterGameTypes(engine::ComponentRegistry& registry);

}  // namespace game
