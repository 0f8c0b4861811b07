#pragma once
// A subsystem that hooks into the engine's frame (physics, UI, tweens, rendering, audio). The engine
// owns its modules and calls these hooks in the order Engine.h describes; a module header needs only
// this, not the engine.

namespace engine {

// Modules run in ascending order(): HTTP replies and the full-screen ad's presses first (-200), then
// the UI (-100) before pointer events on world objects (-50); physics and tweens (0); rendering
// (100), the ad overlay above it (200) and the desktop controls' overlay last (900).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual int order() const { return 0; }
  virtual void PreUpdate() {}
  virtual void FixedStep(float dt) {}
  virtual void PostUpdate() {}
  virtual void LateFrame() {}
  virtual void EndFrame() {}
  virtual void OnSceneUnloading() {}
};

}  // namespace engine
