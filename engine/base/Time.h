#pragma once
// Frame and game time, set by the engine at the start of each frame. Read as `engine::Time().deltaTime`.
#include "engine/base/EngineContext.h"

namespace engine {

struct TimeState {
  float deltaTime = 0;          // scaled, clamped to maximumDeltaTime; the fixed step inside FixedUpdate
  float unscaledDeltaTime = 0;  // real frame time, clamped
  float time = 0;               // game time since start (scaled)
  float unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // physics step
  float maximumDeltaTime = 1.f / 3.f;
  long frameCount = 0;
  bool inFixedStep = false;
};

inline TimeState& Time() { return Context().state<TimeState>(); }  // the current engine's

}  // namespace engine
