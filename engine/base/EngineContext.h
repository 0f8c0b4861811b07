#pragma once
// EngineContext: the state of one engine's world beside its scenes. Each part of the engine and the
// game keeps its own there as `Context().state<T>()`, made on first use: frame time, input, the game
// view's size and shake, the type registry, the content cache, the phrase tables, the ads settings.
// Every Engine makes a fresh context current for its life, so a new engine (the app's, each test's)
// starts from defaults; with no engine, a standby context serves (start-up, plain tests).
//
// Parts give their state a short accessor (Time(), Input(), Screen(), screenShake(), the registry's
// Get()) rather than passing the context around.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class EngineContext {
 public:
  EngineContext() = default;
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  // This world's T, default-made on first use. States go with the context, the last made first.
  // Safe from the scene loader's thread too: a state is made once, under a lock.
  template <class T>
  T& state() {
    size_t slot = SlotOf<T>();
    if (void* made = slots_[slot].load(std::memory_order_acquire)) return *static_cast<T*>(made);
    return *static_cast<T*>(Make(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
  }
  // This world's T if it has been made, else null.
  template <class T>
  T* find() const {
    return static_cast<T*>(slots_[SlotOf<T>()].load(std::memory_order_acquire));
  }

  static constexpr size_t kMaxStates = 128;  // kinds of state the engine and the game keep

 private:
  static size_t NewSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  void* Make(size_t slot, std::shared_ptr<void> (*make)());

  std::array<std::atomic<void*>, kMaxStates> slots_{};  // by slot of the state's type; null until made
  std::recursive_mutex makeLock_;                       // a state's constructor may make others
  std::vector<std::shared_ptr<void>> made_;             // owners, in the order made
};

namespace detail {
inline EngineContext* currentContext = nullptr;  // set and put back only by ContextScope
EngineContext& StandbyContext();
}  // namespace detail

// The live engine's context, else the standby one. Inline because every Time() and Input() read
// comes through here, many times a frame.
inline EngineContext& Context() {
  return detail::currentContext ? *detail::currentContext : detail::StandbyContext();
}

// Makes a fresh context current for its own life, then puts back the one that was current before.
// The Engine holds one as its first member, so the context outlives everything the engine destroys.
class ContextScope {
 public:
  ContextScope();
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

  EngineContext& context() { return *context_; }

 private:
  std::unique_ptr<EngineContext> context_;
  EngineContext* previous_ = nullptr;
};

}  // namespace engine
