#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/base/Assert.h"
#include "engine/base/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("ROUTINE: a routine ended with an exception: {}", e.what());
  } catch (...) {
    log::Error("ROUTINE: a routine ended with an unknown exception");
  }
}

void WaitSeconds::await_suspend(coroutine_handle<Routine::promise_type> h) const noexcept {
  h.promise().wait = {RoutineWait::Seconds, Time().time + seconds, {}};
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
  if (!e.owned) return false;
  Component* c = e.owner.get();
  return !c || c->destroyPending() || !c->gameObject()->activeInHierarchy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (routine.done()) return 0;
  auto e = std::make_unique<Entry>(
      Entry{++last_, owner, owner != nullptr, std::move(routine), false, Time().frameCount});
  RoutineId id = e->id;
  Entry* raw = e.get();
  running_.push_back(std::move(e));
  raw->routine.handle().resume();  // up to the first wait, as the common engines do
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : running_)
    if (e->id == id) e->stopped = true;
}

void RoutineScheduler::StopAll(Component* owner) {
  for (auto& e : running_)
    if (e->owned && e->owner.get() == owner) e->stopped = true;
}

void RoutineScheduler::Step(float now) {
  size_t n = running_.size();  // routines started during the step wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Entry* e = running_[i].get();
    // A routine waits at least until the frame after the one it last ran in, even when it was
    // started or resumed earlier in this frame.
    if (e->stopped || e->routine.done() || e->lastFrame >= Time().frameCount) continue;
    if (OwnerGone(*e)) {
      e->stopped = true;
      continue;
    }
    auto& w = e->routine.handle().promise().wait;
    bool ready = w.kind == RoutineWait::Frame || (w.kind == RoutineWait::Seconds && now >= w.until) ||
                 (w.kind == RoutineWait::Until && w.predicate && w.predicate());
    if (ready) {
      e->lastFrame = Time().frameCount;
      e->routine.handle().resume();
    }
  }
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](const auto& e) { return e->stopped || e->routine.done(); }),
                 running_.end());
}

namespace {
// The running engine's routines (it makes them in its world when it starts).
RoutineScheduler& Scheduler() {
  RoutineScheduler* routines = Context().find<RoutineScheduler>();
  MF_ASSERT(routines, "no Engine (create one first)");
  return *routines;
}
}  // namespace

RoutineId StartRoutine(Component* owner, Routine routine) { return Scheduler().Start(owner, std::move(routine)); }
void StopRoutine(RoutineId id) { Scheduler().Stop(id); }

}  // namespace engine
