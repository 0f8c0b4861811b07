#pragma once
// A multicast callback list for the game's static events. Listeners run synchronously in the order
// they were added; adding one twice makes it run twice; Remove takes away its most recent
// registration and ignores a listener that is not there. Every list starts with a built-in listener
// that does nothing, so raising needs no emptiness test.
//
// A listener is known by its key so it can be removed: a member function on an object
// (Add(this, &Dog::OnBite)), a free function, or a caller-chosen key with a lambda.
//
// A listener whose object or key is an engine object (a component, a game object) is skipped once
// that object has been destroyed, even if it was never removed: a level script that forgets to
// unsubscribe is not called after its level has gone.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/EngineContext.h"
#include "engine/object/Object.h"

namespace game {

template <class... Args>
class MulticastEvent {
 public:
  using Fn = std::function<void(Args...)>;

  MulticastEvent() {
    list_.push_back(std::make_shared<Entry>(Entry{Key{}, [](Args...) {}, nullptr, false}));
  }

  template <class C, class... P>
  void Add(C* obj, void (C::*fn)(P...)) {
    Append(
        Key::Of(obj, fn), [obj, fn](Args... a) { (obj->*fn)(a...); }, LifetimeOf(obj));
  }
  template <class C, class... P>
  void Remove(C* obj, void (C::*fn)(P...)) {
    RemoveKey(Key::Of(obj, fn));
  }
  void Add(void (*fn)(Args...)) { Append(Key::Of(nullptr, fn), fn); }
  void Remove(void (*fn)(Args...)) { RemoveKey(Key::Of(nullptr, fn)); }
  void Add(const void* key, Fn fn) { Append(Key::Of(key, 1), std::move(fn)); }
  template <class O, std::enable_if_t<std::is_base_of_v<engine::Object, O>, int> = 0>
  void Add(const O* key, Fn fn) {
    Append(Key::Of(static_cast<const void*>(key), 1), std::move(fn), LifetimeOf(key));
  }
  void Remove(const void* key) { RemoveKey(Key::Of(key, 1)); }

  // Every listener present when the raise begins runs, unless it is removed before its turn.
  void Raise(Args... args) const {
    auto copy = list_;
    for (auto& e : copy)
      if (!e->removed && (!e->owner || e->owner->alive)) e->fn(args...);
  }
  // Listeners, the built-in one included.
  size_t size() const { return list_.size(); }

 private:
  struct Key {
    const void* obj = nullptr;
    std::array<unsigned char, 16> fn{};
    bool builtIn = true;
    template <class F>
    static Key Of(const void* o, F f) {
      static_assert(sizeof(F) <= 16, "listener key too large");
      Key k;
      k.obj = o;
      k.builtIn = false;
      std::memcpy(k.fn.data(), &f, sizeof(F));
      return k;
    }
    bool operator==(const Key& o) const { return obj == o.obj && fn == o.fn && builtIn == o.builtIn; }
  };
  struct Entry {
    Key key;
    Fn fn;
    std::shared_ptr<engine::Lifetime> owner;  // set for engine objects: skipped once it is gone
    bool removed = false;
  };
  template <class O>
  static std::shared_ptr<engine::Lifetime> LifetimeOf(const O* obj) {
    if constexpr (std::is_base_of_v<engine::Object, O>)
      return obj ? obj->lifetime() : nullptr;
    else
      return nullptr;
  }
  void Append(Key k, Fn fn, std::shared_ptr<engine::Lifetime> owner = nullptr) {
    // Entries of objects that are gone are dropped here, so a forgotten one does not stay for good
    // (nor answer a Remove meant for a new object at the same address).
    std::erase_if(list_, [](const auto& e) { return e->owner && !e->owner->alive; });
    list_.push_back(std::make_shared<Entry>(Entry{k, std::move(fn), std::move(owner), false}));
  }
  void RemoveKey(const Key& k) {
    for (size_t i = list_.size(); i-- > 0;)
      if (!list_[i]->key.builtIn && list_[i]->key == k) {
        list_[i]->removed = true;
        list_.erase(list_.begin() + static_cast<long>(i));
        return;
      }
  }
  std::vector<std::shared_ptr<Entry>> list_;
};

// A static event of the game whose listeners belong to the engine's world: a new engine (a test, a
// restart) starts with none, whatever the last one left. The calls are MulticastEvent's.
template <class... Args>
class WorldEvent {
 public:
  template <class... A>
  void Add(A&&... a) {
    list().Add(std::forward<A>(a)...);
  }
  template <class... A>
  void Remove(A&&... a) {
    list().Remove(std::forward<A>(a)...);
  }
  void Raise(Args... args) const { list().Raise(args...); }
  size_t size() const { return list().size(); }

 private:
  struct Lists {
    std::map<const WorldEvent*, MulticastEvent<Args...>> byEvent;
  };
  MulticastEvent<Args...>& list() const { return engine::Context().state<Lists>().byEvent[this]; }
};

}  // namespace game
