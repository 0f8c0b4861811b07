#pragma once
// A list of transition steps set in content, played by BeginTransitions (panel fades: one on a
// fade-in object, one on a fade-out object).
//
//   { "type": "TransitionAnimation", "name": "FadeIn", "steps": [
//       { "action": "Activate", "target": "Canvas/Panel" },
//       { "action": "Fade", "target": "Canvas/Panel", "from": 0, "to": 1, "duration": 0.25 } ] }
#include <string>
#include <vector>

#include "engine/anim/TransitionStep.h"
#include "engine/anim/Tween.h"
#include "engine/object/Component.h"

namespace engine {

class TransitionAnimation : public Component {
 public:
  std::string name;                   // for people reading the content
  std::vector<TransitionStep> steps;  // all begin together, each after its delay
  bool sequential = false;            // true: each step after the one before

  // Plays the steps (again from the start if they were running); works on an inactive object too.
  void BeginTransitions();
  void StopTransitions();
  // Begins every TransitionAnimation on `obj`; false (with a warning) when it has none.
  static bool BeginTransitionsOn(GameObject* obj);

  void OnDestroy() override { StopTransitions(); }

 private:
  std::vector<Tween> running_;
};

}  // namespace engine
