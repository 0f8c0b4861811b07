#pragma once
// A subsystem that hooks into the engine's frame (physics, UI, tweens, rendering, audio). The engine
// calls these hooks in the order Engine.h describes; a module header needs only this, not the engine.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/EngineContext.h"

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

// The modules of one engine's world, in ascending order(), looked up by type. The engine makes the
// list when it starts and runs their hooks; the parts reach their module through Modules().
class ModuleList {
 public:
  template <class M>
  M* find() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }
  template <class M, class... A>
  M& Add(A&&... a) {
    auto m = std::make_unique<M>(std::forward<A>(a)...);
    M& ref = *m;
    int order = ref.order();
    auto at = std::find_if(modules_.begin(), modules_.end(), [&](const auto& x) { return x->order() > order; });
    modules_.insert(at, std::move(m));
    return ref;
  }
  // The module of type M, made on first use.
  template <class M>
  M& GetOrAdd() {
    if (M* m = find<M>()) return *m;
    return Add<M>();
  }

  // Runs `f` on the modules as they were when the pass began. A module may be made while they run
  // (the first tween of a scene, made by a tap that completes a level inside the gesture module's
  // PreUpdate); inserting it moves the list, so it takes part from the next pass on. Modules are
  // only removed with the whole list, so the pointers stay valid for the pass.
  template <class F>
  void Each(F&& f) const {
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
  // Visits every module of type M (or derived from it), in module order, as Each does.
  template <class M, class F>
  void ForEach(F&& f) const {
    Each([&](EngineModule& m) {
      if (auto* t = dynamic_cast<M*>(&m)) f(*t);
    });
  }
  void Clear() { modules_.clear(); }

 private:
  std::vector<std::unique_ptr<EngineModule>> modules_;
};

// Null when no engine runs (start-up, plain tests, static destructors).
inline ModuleList* FindModules() { return Context().find<ModuleList>(); }
// The running engine's modules; stops when no engine runs.
inline ModuleList& Modules() {
  ModuleList* modules = FindModules();
  MF_ASSERT(modules, "no Engine (create one first)");
  return *modules;
}

}  // namespace engine
