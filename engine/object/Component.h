#pragma once
// Component: behaviour attached to a GameObject. The engine calls the hooks below; all run on the
// main thread.
//
// Life cycle, in order:
//   Awake       once, when the object is first active in the hierarchy (at instantiation, or on its
//               first activation); every field set in content is already in place.
//   OnEnable    each time the component becomes active and enabled (after Awake the first time).
//   Start       once, before the component's first Update (in the frame after it was enabled, or the
//               same frame if it was enabled before updates began).
//   FixedUpdate once per physics step (0.02 s of game time), before Update.
//   Update      once per frame while active and enabled.
//   LateUpdate  once per frame, after every Update, timer, routine and tween of the frame.
//   OnDisable   when it stops being active and enabled: disabled, its object or a parent deactivated,
//               or before OnDestroy.
//   OnDestroy   when the object (or the component) is destroyed; destruction is deferred to the end
//               of the frame in which Destroy was called.
// Contact callbacks come from the physics step, after Box2D has finished it, so a handler may destroy,
// deactivate or change bodies. Pointer callbacks come from the gesture layer. OnApplicationPause and
// OnApplicationQuit reach every live component.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/object/Contact.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeEntry;

// The hooks the engine calls every frame. A component whose type has none of them of its own is
// left out of the frame's loops; one that has only some is visited only for those.
enum FrameHook : uint8_t { kStartHook = 1, kFixedUpdateHook = 2, kUpdateHook = 4, kLateUpdateHook = 8 };
inline constexpr uint8_t kAllFrameHooks = kStartHook | kFixedUpdateHook | kUpdateHook | kLateUpdateHook;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not yet destroyed.
  bool isActiveAndEnabled() const;
  // Destroy was called on it or its object; it goes at the end of the frame.
  bool destroyPending() const;
  // The registered type name ("" for an unregistered type).
  const std::string& typeName() const;

  // Calls the registered operation `op` after `delay` seconds of game time and then every `period`
  // seconds, while this component lives.
  void InvokeRepeating(const std::string& op, float delay, float period);
  void CancelInvoke(const std::string& op);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter2D(const Contact2D& contact) {}
  virtual void OnTriggerStay2D(const Contact2D& contact) {}
  virtual void OnTriggerExit2D(const Contact2D& contact) {}
  virtual void OnCollisionEnter2D(const Contact2D& contact) {}
  virtual void OnCollisionStay2D(const Contact2D& contact) {}
  virtual void OnCollisionExit2D(const Contact2D& contact) {}

  virtual void OnPointerDown(const PointerEvent& e) {}
  virtual void OnPointerUp(const PointerEvent& e) {}

 protected:
  // For the types the world's drawing reads (renderers, cameras), from their constructor: their
  // objects count them, so the drawing can pass over trees that hold none.
  void MarkWorldDrawn() { worldDrawn_ = true; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class WorldState;
  friend class ComponentRegistry;
  friend class Instantiator;

  GameObject* gameObject_ = nullptr;
  mutable const TypeEntry* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool worldDrawn_ = false;
  // The frame hooks of its type (FrameHooksOf), set where the type is known; every hook otherwise.
  uint8_t frameHooks_ = kAllFrameHooks;
  size_t slot_ = static_cast<size_t>(-1);      // index in the world's component list
  size_t tickSlot_ = static_cast<size_t>(-1);  // index in the world's list of components with hooks
};

// The frame hooks T overrides. `&T::Update` has type `void (Component::*)()` exactly when T inherits
// Component's own; a hook that cannot be named from here (an override declared private) counts as
// overridden.
template <class T>
constexpr uint8_t FrameHooksOf() {
  using Inherited = void (Component::*)();
  uint8_t hooks = kAllFrameHooks;
  if constexpr (requires { &T::Start; })
    if constexpr (std::is_same_v<decltype(&T::Start), Inherited>) hooks &= ~kStartHook;
  if constexpr (requires { &T::FixedUpdate; })
    if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Inherited>) hooks &= ~kFixedUpdateHook;
  if constexpr (requires { &T::Update; })
    if constexpr (std::is_same_v<decltype(&T::Update), Inherited>) hooks &= ~kUpdateHook;
  if constexpr (requires { &T::LateUpdate; })
    if constexpr (std::is_same_v<decltype(&T::LateUpdate), Inherited>) hooks &= ~kLateUpdateHook;
  return hooks;
}

}  // namespace engine
