#pragma once
// A small state machine of named triggers: each trigger plays its own list of transition steps set
// in content. Firing a trigger stops what the previous one was still playing.
//
//   { "type": "Animator", "triggers": [
//       { "name": "PlusHint", "steps": [ { "action": "Scale", "from": 1, "to": 1.3, "duration": 0.15 },
//                                        { "action": "Scale", "to": 1, "duration": 0.15, "delay": 0.15 } ] }
//                                        ] }
#include <string>
#include <vector>

#include "engine/anim/TransitionStep.h"
#include "engine/anim/Tween.h"
#include "engine/object/Component.h"

namespace engine {

struct AnimatorTrigger {
  std::string name;
  std::vector<TransitionStep> steps;
  bool sequential = false;
};

class Animator : public Component {
 public:
  std::vector<AnimatorTrigger> triggers;

  // Plays the trigger's steps. Ignored while the animator is not active and enabled, as an animator
  // that is not running takes no triggers; an unknown name is logged.
  void SetTrigger(const std::string& name);
  bool HasTrigger(const std::string& name) const;
  // The last trigger fired, while its steps run ("" otherwise).
  std::string playing() const;

  void OnDisable() override { Stop(); }

 private:
  void Stop();
  std::vector<Tween> running_;
  std::string playing_;
};

}  // namespace engine
