#pragma once
// A multicast callback list for the game's static events. Listeners run synchronously in the order
// they were added; adding one twice makes it run twice; Remove takes away its most recent
// registration and ignores a listener that is not there. Every list starts with a built-in listener
// that does nothing, so raising needs no emptiness test.
//
// A listener is known by its key so it can be removed: a member function on an object
// (Add(this, &Dog::OnBite)), a free function, or a caller-chosen key with a lambda.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace game {

template <class... Args>
class MulticastEvent {
 public:
  using Fn = std::function<void(Args...)>;

  MulticastEvent() { list_.push_back(std::make_shared<Entry>(Entry{Key{}, [](Args...) {}})); }

  template <class C, class... P>
  void Add(C* obj, void (C::*fn)(P...)) {
    Append(Key::Of(obj, fn), [obj, fn](Args... a) { (obj->*fn)(a...); });
  }
  template <class C, class... P>
  void Remove(C* obj, void (C::*fn)(P...)) { RemoveKey(Key::Of(obj, fn)); }
  void Add(void (*fn)(Args...)) { Append(Key::Of(nullptr, fn), fn); }
  void Remove(void (*fn)(Args...)) { RemoveKey(Key::Of(nullptr, fn)); }
  void Add(const void* key, Fn fn) { Append(Key::Of(key, 1), std::move(fn)); }
  void Remove(const void* key) { RemoveKey(Key::Of(key, 1)); }

  // Every listener present when the raise begins runs, unless it is removed before its turn.
  void Raise(Args... args) const {
    auto copy = list_;
    for (auto& e : copy)
      if (!e->removed) e->fn(args...);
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
    bool removed = false;
  };
  void Append(Key k, Fn fn) { list_.push_back(std::make_shared<Entry>(Entry{k, std::move(fn)})); }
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

}  // namespace game
