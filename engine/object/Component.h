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
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/object/Contact.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeEntry;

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

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentRegistry;
  friend class Instantiator;

  GameObject* gameObject_ = nullptr;
  mutable const TypeEntry* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  size_t slot_ = static_cast<size_t>(-1);  // index in the engine's component list
};

}  // namespace engine
