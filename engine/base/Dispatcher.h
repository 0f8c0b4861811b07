#pragma once
// Hands work from other threads (HTTP, the ads stand-in) to the main thread. Post is thread-safe;
// the engine drains the queue once per frame, in arrival order.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
 public:
  void Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  // Runs everything posted before the call; work posted while draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(queue_);
    }
    for (auto& fn : work) fn();
  }
  size_t pending() {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
