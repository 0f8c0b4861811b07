#pragma once
// Event<Args...>: a multicast list of callbacks for engine notifications. Add returns an id for
// Remove; listeners added during a raise are not called until the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) { listeners_.erase(it); return; }
  }
  void Raise(Args... args) {
    auto copy = listeners_;  // a handler may add or remove listeners
    for (auto& [id, fn] : copy) fn(args...);
  }
  size_t size() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, Fn>> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
