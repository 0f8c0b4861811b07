/*
 * Fires named step lists and keeps the tween handles they return, so that the next trigger or a
 * disable can kill whatever is still running. The same handles tell when a list has played out.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
  if (!isActiveAndEnabled()) return;
  // The first match wins: of two triggers sharing a name, the later one is unreachable.
  for (auto& t : triggers)
    if (t.name == name) {
      Stop();
      running_ = PlayTransitionSteps(gameObject(), t.steps, t.sequential);
      playing_ = name;
      return;
    }
  log::Warning("ANIMATOR: \"{}\" has no trigger \"{}\"", gameObject()->name, name);
}

bool Animator::HasTrigger(const std::string& name) const {
  return std::any_of(triggers.begin(), triggers.end(), [&](const AnimatorTrigger& t) { return t.name == name; });
}

std::string Animator::playing() const {
  // playing_ keeps its name after the steps run out, so it counts only while a handle is active.
  bool any = std::any_of(running_.begin(), running_.end(), [](const Tween& t) { return t.active(); });
  return any ? playing_ : std::string();
}

void Animator::Stop() {
  for (auto& t : running_) t.Kill();
  running_.clear();
  playing_.clear();
}

MF_REGISTER(AnimatorTrigger) {
  r.field("name", &AnimatorTrigger::name);
  r.field("steps", &AnimatorTrigger::steps);
  r.field("sequential", &AnimatorTrigger::sequential);
}

MF_REGISTER(Animator) {
  r.field("triggers", &Animator::triggers);
  r.op("SetTrigger", &Animator::SetTrigger);
}

}  // namespace engine
