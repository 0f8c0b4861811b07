/*
 * Turns step lists from content into tweens. The codec reads "from" and "to", MakeTween picks the
 * tween for an action, and PlayTransitionSteps adds start values and delays. Parallel steps become
 * separate tweens, sequential ones are appended to a single sequence; the caller gets the handles
 * to stop them by.
 */
#include "engine/anim/TransitionStep.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

bool Codec<TweenValue>::Read(const nlohmann::json& j, TweenValue& out, ReadContext& ctx, std::string& err) {
  if (j.is_number()) {
    float f = j.get<float>();
    // The number fills all three components, so one value serves each action: 1.3 scales both x
    // and y by 1.3, while a rotation or fade reads x.
    out = {{f, f, f}, true};
    return true;
  }
  if (!Codec<Vec3>::Read(j, out.v, ctx, err)) {
    err = "expected a number or [x, y] / [x, y, z], got " + JsonTypeName(j);
    return false;
  }
  // Tells a written 0 from a value left out, which PlayTransitionSteps treats differently.
  out.set = true;
  return true;
}

namespace {

// Separates the steps that need a "to" value from those that just do something once.
bool IsTween(TransitionAction a) {
  return a != TransitionAction::Activate && a != TransitionAction::Deactivate && a != TransitionAction::Invoke;
}

Tween MakeTween(const TransitionStep& s, GameObject* target) {
  Vec3 to = s.to.v;
  switch (s.action) {
    case TransitionAction::Move:
      return Tween::Move(target, to, s.duration, s.ease);
    case TransitionAction::LocalMove:
      return Tween::LocalMove(target, to, s.duration, s.ease);
    case TransitionAction::Scale:
      return Tween::Scale(target, to.xy(), s.duration, s.ease);
    case TransitionAction::Rotate:
      return Tween::Rotate(target, to.x, s.duration, s.ease);
    case TransitionAction::LocalRotate:
      return Tween::LocalRotate(target, to.x, s.duration, s.ease);
    case TransitionAction::Fade:
      return Tween::Fade(target, to.x, s.duration, s.ease);
    case TransitionAction::Activate:
      // Passing the target to Call as well drops the tween if the object is destroyed during the
      // delay, so the captured pointer is not used after that.
      return Tween::Call([target] { target->SetActive(true); }, target);
    case TransitionAction::Deactivate:
      return Tween::Call([target] { target->SetActive(false); }, target);
    case TransitionAction::Invoke: {
      // Copied into the closure, since the delayed call may run after the step itself has changed
      // or gone.
      Binding b = s.call;
      return Tween::Call([b] { b.Invoke(); }, target);
    }
  }
  return {};
}

// Puts a tween's start value on the object at once: a zero-length tween to it, run to its end.
void ShowStart(const TransitionStep& s, GameObject* target) {
  TransitionStep start = s;
  // MakeTween ignores "from", so this copy simply ends on the start value.
  start.to = s.from;
  start.duration = 0;
  MakeTween(start, target).Kill(true);
}

// Position and local position are one value, as are both rotations.
int ValueSlot(TransitionAction a) {
  switch (a) {
    case TransitionAction::Move:
    case TransitionAction::LocalMove:
      return 0;
    case TransitionAction::Rotate:
    case TransitionAction::LocalRotate:
      return 1;
    case TransitionAction::Scale:
      return 2;
    // Fade is what remains here, as slots are asked for tween steps alone.
    default:
      return 3;
  }
}

}  // namespace

std::vector<Tween> PlayTransitionSteps(GameObject* self, const std::vector<TransitionStep>& steps,
                                       bool sequential) {
  std::vector<Tween> started;
  std::vector<std::pair<GameObject*, int>> shown;
  Sequence seq;
  if (sequential) seq = Tween::Sequence();
  for (auto& s : steps) {
    // A target never set means self, but one that has gone must not fall back to self.
    if (s.target.expired()) continue;  // the object it names is gone
    GameObject* target = s.target ? s.target.get() : self;
    if (!target) continue;
    if (IsTween(s.action) && !s.to.set) {
      log::Warning("TRANSITION: a step on \"{}\" has no \"to\" value", target->name);
      continue;
    }
    Tween t = MakeTween(s, target);
    if (IsTween(s.action) && s.from.set) {
      // Recorded even when ShowStart shows it below, because the tween applies it again once its
      // delay is over.
      t.From(s.from.v);
      std::pair<GameObject*, int> key{target, ValueSlot(s.action)};
      // The first "from" for an object and value is the one shown. With Scale from 1 to 1.3, then
      // from 1.3 to 1 after 0.15 s, the object starts at 1; showing the second would make it jump
      // to 1.3. A sequence shows none early, as each step waits its turn.
      if (!sequential && std::find(shown.begin(), shown.end(), key) == shown.end()) {
        shown.push_back(key);
        ShowStart(s, target);
      }
    }
    if (sequential) {
      // The wait counts from the end of the step before: a 0.15 s step and a 0.15 s delay start
      // this one at 0.3 s.
      if (s.delay > 0) seq.AppendInterval(s.delay);
      seq.Append(t);
    } else {
      t.SetDelay(s.delay);
      // An activation without delay happens now, so whoever began the list sees its effect at once.
      if (!IsTween(s.action) && s.delay <= 0)
        t.Kill(true);
      else
        started.push_back(t);
    }
  }
  // One handle stops the whole list, since the steps advance through the sequence. If each step
  // was skipped, the empty sequence ends on its first pass.
  if (sequential) started.push_back(seq);
  return started;
}

MF_REGISTER_ENUM(TransitionAction, {{"Move", TransitionAction::Move},
                                    {"LocalMove", TransitionAction::LocalMove},
                                    {"Scale", TransitionAction::Scale},
                                    {"Rotate", TransitionAction::Rotate},
                                    {"LocalRotate", TransitionAction::LocalRotate},
                                    {"Fade", TransitionAction::Fade},
                                    {"Activate", TransitionAction::Activate},
                                    {"Deactivate", TransitionAction::Deactivate},
                                    {"Invoke", TransitionAction::Invoke}});

MF_REGISTER(TransitionStep) {
  r.field("action", &TransitionStep::action);
  r.field("target", &TransitionStep::target);
  r.field("from", &TransitionStep::from);
  r.field("to", &TransitionStep::to);
  r.field("duration", &TransitionStep::duration);
  r.field("delay", &TransitionStep::delay);
  r.field("ease", &TransitionStep::ease);
  r.field("call", &TransitionStep::call);
}

}  // namespace engine
