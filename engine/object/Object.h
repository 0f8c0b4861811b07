#pragma once
// Base of everything content can point at (objects and components), and Ref<T>, the weak handle that
// timers, routines, tweens, bindings and component fields hold. A Ref to something that has been
// destroyed reads as null instead of dangling: the target's lifetime token outlives its memory.
#include <memory>

#include "engine/base/Assert.h"

namespace engine {

struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 private:
  std::shared_ptr<Lifetime> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifetime() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const {
    MF_ASSERT(get(), "dereferencing a handle whose target has gone (test it first)");
    return *get();
  }
  explicit operator bool() const { return get() != nullptr; }
  // Pointed at something that has been destroyed since (a null handle is not expired).
  bool expired() const { return life_ && !life_->alive; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
