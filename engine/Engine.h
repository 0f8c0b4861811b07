#pragma once
// The engine: owns the scenes, timers, routines, the main-thread dispatcher, the platform services and
// its world's context (time, input, the screen and the parts' state: engine/EngineContext.h), and
// runs one frame at a time. Exactly one Engine exists at a time; game and engine code reach it
// through Engine::Get(), and a new Engine starts a fresh world.
//
// One frame, in order:
//   time advances → queued input becomes this frame's state → dispatcher drains → modules' PreUpdate
//   (UI and pointer routing) → fixed physics steps (FixedUpdate, modules' FixedStep, contact
//   callbacks) → Start for new components, then Update (a Draggable follows its finger here) →
//   timers → routines → modules' PostUpdate (tweens) → LateUpdate → modules' LateFrame (render
//   preparation) → deferred destruction → a pending scene load → modules' EndFrame.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/EngineContext.h"
#include "engine/content/SceneManager.h"
#include "engine/object/EngineModule.h"
#include "engine/object/GameObject.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerUtility.h"

namespace engine {

class PreferenceStore;
class AudioBackend;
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

 public:
  SceneManager scenes;
  TimerUtility timers;
  RoutineScheduler routines;
  Dispatcher dispatcher;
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

  // Modules are looked up by type; the engine owns them.
  template <class M>
  M* module() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }
  template <class M, class... A>
  M& AddModule(A&&... a) {
    auto m = std::make_unique<M>(std::forward<A>(a)...);
    M& ref = *m;
    InsertModule(std::move(m));
    return ref;
  }
  // Visits every module of type M (or derived from it), in module order. A module added by `f` is
  // not visited in this pass.
  template <class M, class F>
  void ForEachModule(F&& f) const {
    EachModule([&](EngineModule& m) {
      if (auto* t = dynamic_cast<M*>(&m)) f(*t);
    });
  }
  // The module of type M, created on first use.
  template <class M>
  M& GetOrAddModule() {
    if (M* m = module<M>()) return *m;
    return AddModule<M>();
  }

  // Application notifications to every live component.
  void Pause(bool paused);
  // Scene manager side: the active scene is about to be destroyed (modules drop what they hold of it).
  void NotifySceneUnloading();
  // Asks the main loop to stop; the quit notification and teardown run in Shutdown.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // OnApplicationQuit to every component, then every scene is destroyed (OnDisable, OnDestroy).
  void Shutdown();
  bool isShutDown() const { return shutDown_; }

  // Engine internals used by objects and components.
  void Track(Component* c);
  void QueueDestroy(GameObject* obj);
  void QueueDestroy(Component* c);
  // Destroys an object tree now: OnDisable and OnDestroy for each component, children first.
  void DestroyImmediate(std::unique_ptr<GameObject> obj);
  // Visits every loaded component (including inactive ones).
  template <class F>
  void ForEachComponent(F&& f) {
    for (size_t i = 0; i < components_.size(); ++i)
      if (Component* c = components_[i]) f(c);
  }
  void Untrack(Component* c);

 private:
  void InsertModule(std::unique_ptr<EngineModule> m);
  // Runs `f` on the modules as they were when the pass began. A module may be created while they
  // run (the first tween of a scene, made by a tap that completes a level inside the gesture
  // module's PreUpdate); inserting it moves the list, so it takes part from the next pass on.
  // Modules are only removed with the engine, so the pointers stay valid for the pass.
  template <class F>
  void EachModule(F&& f) const {
    EngineModule* fixed[32];
    std::vector<EngineModule*> more;
    EngineModule** list = fixed;
    size_t n = modules_.size();
    if (n > std::size(fixed)) {
      more.resize(n);
      list = more.data();
    }
    for (size_t i = 0; i < n; ++i) list[i] = modules_[i].get();
    for (size_t i = 0; i < n; ++i) f(*list[i]);
  }
  void RunDestroyQueue();
  void DestroyComponentNow(Component* c);

  std::vector<Component*> components_;  // every live component, in creation order; nulls compacted
  size_t nulls_ = 0;
  // The components whose type has a frame hook of its own, in the same order: what the frame's
  // loops visit.
  std::vector<Component*> ticking_;
  size_t tickingNulls_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<Platform> platform_;
  float accumulator_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  bool paused_ = false;
};

}  // namespace engine
