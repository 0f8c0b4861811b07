#pragma once
// The timer utility: run a function once after N seconds of game time (optionally under a name),
// repeat one every N seconds under a name, stop all calls of a name. A call made with an owner
// belongs to it: when it comes due and the owner or its object is gone (destroyed or being destroyed),
// it is dropped, so a delayed action never touches destroyed content. Calls run from the engine's
// per-frame step, after Update.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class Component;

class TimerUtility {
 public:
  void Once(Component* owner, float seconds, std::function<void()> fn, std::string name = {});
  // First call one period after this one, then every period, until Stop(name).
  void Repeat(Component* owner, float period, std::function<void()> fn, std::string name);
  void Stop(const std::string& name);
  // Stops only the calls of that name made by `owner`.
  void Stop(const Component* owner, std::string_view name);
  bool Has(const std::string& name) const;
  size_t size() const { return calls_.size(); }
  void Clear() { calls_.clear(); }

  // Engine side: runs the calls due at game time `now`, in due order.
  void Step(float now);

 private:
  struct Call {
    Ref<Component> owner;
    bool owned = false;
    float due = 0;
    float period = 0;  // 0: once
    std::string name;
    std::function<void()> fn;
    long seq = 0;
    bool stopped = false;
  };
  std::vector<Call> calls_;
  float now_ = 0;
  long seq_ = 0;
};

}  // namespace engine
