#pragma once
// TypeMemo: what a module makes of a component's dynamic type (its layout roles, whether it draws),
// worked out once per type. dynamic_cast across shared libraries compares type names and a hash map
// divides, both too slow for every component of every frame; this is a direct-mapped table over
// the type's address in front of a map that holds every type seen.
#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/object/Component.h"

namespace engine {

template <class V>
class TypeMemo {
 public:
  // `classify(c)` gives the value for a type not seen before.
  template <class F>
  V Get(const Component* c, F&& classify) {
    const std::type_info* t = &typeid(*c);
    Slot& s = slots_[(reinterpret_cast<uintptr_t>(t) >> 4) % kSlots];
    if (s.type != t) {
      auto [it, added] = all_.try_emplace(t);
      if (added) it->second = classify(c);
      s = {t, it->second};
    }
    return s.value;
  }

 private:
  static constexpr size_t kSlots = 64;
  struct Slot {
    const std::type_info* type = nullptr;
    V value{};
  };
  std::array<Slot, kSlots> slots_{};
  std::unordered_map<const std::type_info*, V> all_;
};

}  // namespace engine
