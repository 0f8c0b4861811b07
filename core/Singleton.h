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
// A T that overrides OnApplicationQuit must call Singleton<T>::OnApplicationQuit().
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/base/Log.h"

namespace game {

namespace singleton_detail {
// The plain class name of a type: its registered name, else the demangled name without namespaces.
std::string ClassName(const std::type_info& t);
// Called once per T that has seen a quit, so a later run of the engine in the same process (tests,
// a restart) starts afresh.
void RegisterReset(void (*reset)());
// The first T-like component on an active, living object of the loaded scenes.
engine::Component* FindInScenes(bool (*isT)(const engine::Component*));
}  // namespace singleton_detail

// Clears the quit state and the cached instances of every singleton: a new run of the engine.
void ResetSingletons();

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (m_ShuttingDown) {
      engine::log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", Name());
      return nullptr;
    }
    std::lock_guard lock(m_Lock);
    if (!engine::Engine::Exists()) return nullptr;
    // A cached instance counts until its object is really gone (destruction waits for the end of
    // the frame), so a panel removed this frame is not replaced by an empty created one.
    if (T* cached = m_Instance.get()) return cached;
    m_Instance = static_cast<T*>(singleton_detail::FindInScenes(
        [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
    if (!m_Instance) {
      // Built inactive so that T's Awake already finds itself through Instance.
      auto* obj = engine::GameObject::Create(Name() + " (Singleton)");
      obj->SetActive(false);
      T* created = obj->template AddComponent<T>();
      m_Instance = created;
      engine::GameObject::DontDestroyOnLoad(obj);
      obj->SetActive(true);
    }
    return m_Instance.get();
  }

  void OnApplicationQuit() override {
    m_ShuttingDown = true;
    static const bool registered = (singleton_detail::RegisterReset(&Reset), true);
    (void)registered;
  }

 private:
  static std::string Name() { return singleton_detail::ClassName(typeid(T)); }
  static void Reset() {
    m_ShuttingDown = false;
    m_Instance.reset();
  }

  static inline bool m_ShuttingDown = false;
  static inline std::recursive_mutex m_Lock;
  static inline engine::Ref<T> m_Instance;
};

}  // namespace game
