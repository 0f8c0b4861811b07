/*
 * Starts and stops one component's step list, holding the tween handles so that a restart or
 * destruction can kill them. No active check is made, so an object can run the list that activates
 * it.
 */
#include "engine/anim/TransitionAnimation.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

void TransitionAnimation::BeginTransitions() {
  // Tweens left from an earlier run would drive the same values as the new ones.
  StopTransitions();
  running_ = PlayTransitionSteps(gameObject(), steps, sequential);
}

void TransitionAnimation::StopTransitions() {
  for (auto& t : running_) t.Kill();
  running_.clear();
}

bool TransitionAnimation::BeginTransitionsOn(GameObject* obj) {
  if (!obj) {
    log::Warning("TRANSITION: no object to begin transitions on");
    return false;
  }
  auto all = obj->GetComponents<TransitionAnimation>();
  if (all.empty()) {
    log::Warning("TRANSITION: \"{}\" has no TransitionAnimation", obj->name);
    return false;
  }
  // An object may carry several lists, and they begin together.
  for (auto* t : all) t->BeginTransitions();
  return true;
}

MF_REGISTER(TransitionAnimation) {
  r.field("name", &TransitionAnimation::name);
  r.field("steps", &TransitionAnimation::steps);
  r.field("sequential", &TransitionAnimation::sequential);
  r.op("BeginTransitions", &TransitionAnimation::BeginTransitions);
  r.op("StopTransitions", &TransitionAnimation::StopTransitions);
}

}  // namespace engine
