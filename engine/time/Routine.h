#pragma once
// Routines: C++20 coroutines run by the engine once per frame, after Update. A routine belongs to a
// component and ends when that component is destroyed or its object is deactivated.
//
//   engine::Routine Blink(SpriteRenderer* s) {
//     for (int i = 0; i < 3; ++i) { s->SetEnabled(!s->enabled()); co_await engine::WaitSeconds{0.2f}; }
//   }
//   StartRoutine(this, Blink(sprite));
//
// Awaitables: NextFrame{}, WaitSeconds{s} (game time), WaitUntil{predicate}.
// Name a WaitUntil before awaiting it (`WaitUntil ready{[&] { return done; }}; co_await ready;`):
// g++ 12 destroys temporaries inside a co_await expression twice, and a predicate that owns
// anything (a captured string or shared_ptr) would be freed twice.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Coroutine.h"
#include "engine/object/Object.h"

namespace engine {

class Component;

struct RoutineWait {
  enum Kind { Frame, Seconds, Until } kind = Frame;
  float until = 0;                  // game time for Seconds
  std::function<bool()> predicate;  // for Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coroutine_handle<promise_type>::from_promise(*this)); }
    suspend_always initial_suspend() noexcept { return {}; }
    suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(coroutine_handle<promise_type> h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !h_ || h_.done(); }
  coroutine_handle<promise_type> handle() const { return h_; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  coroutine_handle<promise_type> h_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait = {RoutineWait::Frame, 0, {}};
  }
  void await_resume() const noexcept {}
};
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(coroutine_handle<Routine::promise_type> h) {
    h.promise().wait = {RoutineWait::Until, 0, predicate};
  }
  void await_resume() const noexcept {}
};

// A started routine, for stopping it early.
using RoutineId = long;

class RoutineScheduler {
 public:
  // Runs the routine up to its first wait at once, then once per frame as its waits allow.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(Component* owner);
  size_t size() const { return running_.size(); }

  // Engine side: resumes the routines whose wait is over.
  void Step(float now);
  void Clear() { running_.clear(); }

 private:
  struct Entry {
    RoutineId id;
    Ref<Component> owner;
    bool owned;
    Routine routine;
    bool stopped = false;
    long lastFrame = 0;  // the frame it last ran in
  };
  bool OwnerGone(const Entry& e) const;
  std::vector<std::unique_ptr<Entry>> running_;
  RoutineId last_ = 0;
};

RoutineId StartRoutine(Component* owner, Routine routine);
void StopRoutine(RoutineId id);

}  // namespace engine
