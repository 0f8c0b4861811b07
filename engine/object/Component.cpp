/*
 * Works out whether a component is active, pairs its OnEnable and OnDisable calls, and repeats its
 * registered operations by name through the world's timers. The timer calls use the same active
 * check, so a disabled component's turns are skipped while its timer keeps running.
 */
#include "engine/object/Component.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && gameObject_ && !gameObject_->destroyPending() &&
         gameObject_->activeInHierarchy();
}

bool Component::destroyPending() const { return destroyPending_ || !gameObject_ || gameObject_->destroyPending(); }

const std::string& Component::typeName() const {
  static const std::string none;
  // Looked up by the object's dynamic type and kept once found; a miss is looked up again next
  // time.
  if (!type_) type_ = ComponentRegistry::Get().Find(typeid(*this));
  return type_ ? type_->name : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking, or while the object is inactive, only the flag changes and no hook runs.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (enabled && !onEnableCalled_) {
    // Set before the hook, so that an OnEnable that disables its own component still gets the
    // matching OnDisable.
    onEnableCalled_ = true;
    OnEnable();
  } else if (!enabled && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Component::InvokeRepeating(const std::string& op, float delay, float period) {
  const TypeEntry* t = ComponentRegistry::Get().Find(typeid(*this));
  const OpEntry* entry = t ? t->FindOp(op) : nullptr;
  if (!entry || entry->arg != ArgKind::None) {
    log::Error("InvokeRepeating: {} has no operation \"{}\" without argument", typeName(), op);
    MF_ASSERT(false, "InvokeRepeating names an operation without argument of its own component");
    return;  // without asserts: nothing is called
  }
  // The address keeps components apart; CancelInvoke rebuilds the same name to find the timer.
  std::string name = "invoke:" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ":" + op;
  Ref<Component> self(this);
  auto call = [self, entry] {
    if (Component* c = self.get(); c && c->isActiveAndEnabled()) entry->call(*c, {});
  };
  TimerUtility& timers = World().timers;
  if (delay <= 0) {
    call();
    timers.Repeat(this, period, call, name);
    return;
  }
  timers.Once(
      this, delay,
      [self, call, name, period] {
        call();
        // The operation just called may have destroyed the component, so the reference is tested
        // again before repeating.
        if (self) World().timers.Repeat(self.get(), period, call, name);
      },
      name);
}

void Component::CancelInvoke(const std::string& op) {
  World().timers.Stop("invoke:" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ":" + op);
}

}  // namespace engine
