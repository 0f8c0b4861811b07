#pragma once
// The engine: owns its world's context (engine/base/EngineContext.h: time, input, the screen, the
// objects' world with its scenes and timers, the modules, the routines and the parts' state), the
// scene loader, the main-thread dispatcher and the device services, and runs one frame at a time.
// Exactly one Engine exists at a time, and a new Engine starts a fresh world. The game reaches it
// through Engine::Get(); the engine's own parts reach only what they need of the world (World(),
// Modules(), Audio(), ...), never the Engine.
//
// One frame, in order:
//   time advances → queued input becomes this frame's state → dispatcher drains → modules' PreUpdate
//   (UI and pointer routing) → fixed physics steps (FixedUpdate, modules' FixedStep, contact
//   callbacks) → Start for new components, then Update (a Draggable follows its finger here) →
//   timers → routines → modules' PostUpdate (tweens) → LateUpdate → modules' LateFrame (render
//   preparation) → deferred destruction → a pending scene load → modules' EndFrame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/EngineContext.h"
#include "engine/content/SceneManager.h"
#include "engine/object/EngineModule.h"
#include "engine/object/GameObject.h"
#include "engine/object/TimerUtility.h"
#include "engine/object/World.h"
#include "engine/time/Routine.h"

namespace engine {

class PreferenceStore;
class Platform;

struct EngineConfig {
  uint32_t seed = 0;         // 0: seeded from the clock
  float fixedFrameTime = 0;  // > 0: every frame advances exactly this much (headless runs)
  bool headless = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

 private:
  ContextScope context_;  // made before and gone after everything below
  WorldState& world_;     // the scenes, the live components, the destroy queue, the timers
  ModuleList& modules_;
  AudioOutput& audio_;

 public:
  Dispatcher dispatcher;
  SceneManager scenes;
  TimerUtility& timers;
  RoutineScheduler& routines;
  EngineConfig config;
  EngineContext& context() { return context_.context(); }

  // Runs one frame; realDelta is the wall time since the last frame (ignored with fixedFrameTime).
  void Frame(float realDelta);

  // Services, installed by the front end or the test runner. Never null once set up.
  PreferenceStore& prefs();
  AudioBackend& audio();
  Platform& platform();
  void SetPrefs(std::unique_ptr<PreferenceStore> p);
  void SetAudio(std::unique_ptr<AudioBackend> a);
  void SetPlatform(std::unique_ptr<Platform> p);

  // Modules are looked up by type; the engine's world owns them (engine/object/EngineModule.h).
  template <class M>
  M* module() const {
    return modules_.find<M>();
  }
  template <class M, class... A>
  M& AddModule(A&&... a) {
    return modules_.Add<M>(std::forward<A>(a)...);
  }
  // Visits every module of type M (or derived from it), in module order. A module added by `f` is
  // not visited in this pass.
  template <class M, class F>
  void ForEachModule(F&& f) const {
    modules_.ForEach<M>(std::forward<F>(f));
  }
  // The module of type M, created on first use.
  template <class M>
  M& GetOrAddModule() {
    return modules_.GetOrAdd<M>();
  }

  // Application notifications to every live component.
  void Pause(bool paused);
  // Asks the main loop to stop; the quit notification and teardown run in Shutdown.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // OnApplicationQuit to every component, then every scene is destroyed (OnDisable, OnDestroy).
  void Shutdown();
  bool isShutDown() const { return shutDown_; }

 private:
  // The components alive when it is called, as handles: a notification may destroy others.
  std::vector<Ref<Component>> LiveComponents() const;

  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Platform> platform_;
  float accumulator_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  bool paused_ = false;
};

}  // namespace engine
