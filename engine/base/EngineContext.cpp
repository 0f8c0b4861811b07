#include "engine/base/EngineContext.h"

#include <atomic>

#include "engine/base/Assert.h"

namespace engine {

// Never destroyed: code that runs after main (static destructors) may still read it.
EngineContext& detail::StandbyContext() {
  static EngineContext* standby = new EngineContext;
  return *standby;
}

EngineContext::~EngineContext() {
  // A state's destructor may still read another state of this context: the last made goes first,
  // and one made meanwhile goes too.
  std::lock_guard lock(makeLock_);
  while (!made_.empty()) {
    std::shared_ptr<void> gone = std::move(made_.back());
    made_.pop_back();
    for (auto& slot : slots_)
      if (slot.load() == gone.get()) slot.store(nullptr);
    gone.reset();
  }
}

size_t EngineContext::NewSlot() {
  static std::atomic<size_t> next{0};
  size_t slot = next++;
  // On in every build: past the table, states would overwrite memory.
  if (slot >= kMaxStates)
    AssertFailed("slot < kMaxStates", "more kinds of engine state than EngineContext::kMaxStates", __FILE__,
                 __LINE__);
  return slot;
}

void* EngineContext::Make(size_t slot, std::shared_ptr<void> (*make)()) {
  std::lock_guard lock(makeLock_);
  if (void* made = slots_[slot].load()) return made;
  std::shared_ptr<void> state = make();
  made_.push_back(state);
  slots_[slot].store(state.get(), std::memory_order_release);
  return state.get();
}

ContextScope::ContextScope() : context_(std::make_unique<EngineContext>()), previous_(detail::currentContext) {
  detail::currentContext = context_.get();
}

ContextScope::~ContextScope() {
  context_.reset();  // still current while its states go: their destructors may read it
  detail::currentContext = previous_;
}

}  // namespace engine
