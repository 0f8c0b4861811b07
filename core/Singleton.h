#pragma once
// Singleton<T>: the static Instance of a manager or panel T that derives from it. Instance returns
// the T that is cached, else the first T on an active object in the loaded scenes, else a new empty
// object "T (Singleton)" with a T on it that survives scene changes (it has only T's code defaults,
// so each scene should hold the singletons its code uses). After the quit notification Instance
// warns and returns null.
//
//   class HintManager : public Singleton<HintManager> { ... };
//   if (auto* hints = HintManager::Instance()) hints->ResetShowFlag();
//
// A T that overrides OnApplicationQuit must call Singleton<T>::OnApplicationQuit(). The cached
// instance and the quit state belong to the engine's world, so a new engine starts afresh.
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace game {

namespace singleton_detail {
// The plain class name of a type: its registered name, else the demangled name without namespaces.
std::string ClassName(const std::type_info& t);
// The first T-like component on an active, living object of the loaded scenes.
engine::Component* FindInScenes(bool (*isT)(const engine::Component*));
}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    World& w = world();
    if (w.shuttingDown) {
      engine::log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", Name());
      return nullptr;
    }
    std::lock_guard lock(m_Lock);
    if (!engine::Engine::Exists()) return nullptr;
    // A cached instance counts until its object is really gone (destruction waits for the end of
    // the frame), so a panel removed this frame is not replaced by an empty created one.
    if (T* cached = w.instance.get()) return cached;
    w.instance = static_cast<T*>(singleton_detail::FindInScenes(
        [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
    if (!w.instance) {
      // Built inactive so that T's Awake already finds itself through Instance.
      auto* obj = engine::GameObject::Create(Name() + " (Singleton)");
      obj->SetActive(false);
      T* created = obj->template AddComponent<T>();
      w.instance = created;
      engine::GameObject::DontDestroyOnLoad(obj);
      obj->SetActive(true);
    }
    return w.instance.get();
  }

  void OnApplicationQuit() override { world().shuttingDown = true; }

 private:
  struct World {
    bool shuttingDown = false;
    engine::Ref<T> instance;
  };
  static World& world() { return engine::Context().state<World>(); }
  static std::string Name() { return singleton_detail::ClassName(typeid(T)); }

  static inline std::recursive_mutex m_Lock;
};

}  // namespace game
