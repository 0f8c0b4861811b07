#pragma once
// One step of a transition list set in content: a tween of an object's position, scale, rotation or
// alpha, an activation or deactivation, or a binding to call, after a delay.
//
//   { "action": "Fade", "target": "Canvas/HintPanel", "from": 0, "to": 1, "duration": 0.3,
//     "delay": 0, "ease": "Smooth" }
//   { "action": "Deactivate", "target": "Canvas/HintPanel", "delay": 0.3 }
//
// Values are a number (rotation, alpha, a uniform scale) or [x, y] / [x, y, z]. Without "from" a
// tween starts from the target's value when it begins. Without "target" the step acts on the object
// that carries the list.
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/content/Registry.h"

namespace engine {

enum class TransitionAction { Move, LocalMove, Scale, Rotate, LocalRotate, Fade, Activate, Deactivate, Invoke };

// A tween value from content: a number or 2 to 3 numbers.
struct TweenValue {
  Vec3 v;
  bool set = false;
};
template <>
struct Codec<TweenValue> {
  static bool Read(const nlohmann::json& j, TweenValue& out, ReadContext& ctx, std::string& err);
};

struct TransitionStep {
  TransitionAction action = TransitionAction::Fade;
  Ref<GameObject> target;  // null: the object carrying the list
  TweenValue from;
  TweenValue to;
  float duration = 0.3f;  // seconds
  float delay = 0;        // seconds after the list begins (or, in a sequential list, after the step before)
  Ease ease = Ease::Smooth;
  Binding call;  // for Invoke
};

// Plays a list of steps for the object `self`. In parallel every step starts when the list begins,
// after its own delay; a tween's "from" shows at once then, unless an earlier step drives the same
// value of the same object. Sequential lists run each step after the one before. Returns the tweens
// started, for stopping them.
std::vector<Tween> PlayTransitionSteps(GameObject* self, const std::vector<TransitionStep>& steps,
                                       bool sequential);

}  // namespace engine
