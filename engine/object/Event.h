#pragma once
// Event<Args...>: a multicast list of callbacks for engine notifications. Add returns an id for
// Remove. A raise calls the listeners present when it begins, in the order they were added:
// listeners added during a raise wait for the next one, and a listener removed during a raise is
// not called after its removal. A listener added with an owner (a component, an object) is skipped
// once the owner has been destroyed, even if nobody removed it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn) { return Append(std::move(fn), nullptr); }
  int Add(const Object* owner, Fn fn) { return Append(std::move(fn), owner ? owner->lifetime() : nullptr); }
  void Remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        listeners_.erase(it);
        return;
      }
  }
  void Raise(Args... args) {
    auto copy = listeners_;  // shares the entries, so a removal during the raise is seen
    for (auto& e : copy)
      if (!e->removed && (!e->owner || e->owner->alive)) e->fn(args...);
  }
  size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    Fn fn;
    std::shared_ptr<Lifetime> owner;
    bool removed = false;
  };
  int Append(Fn fn, std::shared_ptr<Lifetime> owner) {
    std::erase_if(listeners_, [](const auto& e) { return e->owner && !e->owner->alive; });
    listeners_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(fn), std::move(owner), false}));
    return lastId_;
  }
  std::vector<std::shared_ptr<Entry>> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
