#pragma once
// Tweens: an object's position, scale, rotation or alpha driven to a target value over a duration
// with an ease, on scaled game time (or real time with SetUnscaled). Tweens run after the frame's
// Update, timers and routines, before LateUpdate (the TweenModule, created on first use).
//
//   Tween::LocalMove(obj, {0, 1, 0}, 1.f, Ease::Smooth).OnComplete([] { ... });
//   Sequence s = Tween::Sequence();
//   s.Append(Tween::Move(hand, left, 1.f, Ease::Smooth));
//   s.Append(Tween::Move(hand, right, 1.5f, Ease::Smooth));
//
// A tween starts from the target's value at the moment it begins (after its delay, or when its turn
// in a sequence comes), unless From sets the start. It holds its target by a weak handle: when the
// target is destroyed the tween (and a sequence it belongs to) is dropped silently, without its
// OnComplete. A handle to a finished or dropped tween reads as inactive; calls on it do nothing.
// Rotation values are degrees about z, interpolated without wrapping (0 → 270 turns 270°).
// A fade drives the first AlphaTarget component of the object.
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Sequence;
struct TweenData;

class Tween {
 public:
  Tween() = default;

  static Tween Move(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Linear);  // world
  static Tween LocalMove(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Linear);
  static Tween Scale(GameObject* target, Vec2 to, float duration, Ease ease = Ease::Linear);    // local
  static Tween Rotate(GameObject* target, float to, float duration, Ease ease = Ease::Linear);  // world
  static Tween LocalRotate(GameObject* target, float to, float duration, Ease ease = Ease::Linear);
  static Tween Fade(GameObject* target, float to, float duration, Ease ease = Ease::Linear);
  // Calls fn once, when its delay is over or its turn in a sequence comes; with a target, only if the
  // target still lives then.
  static Tween Call(std::function<void()> fn, GameObject* target = nullptr);
  static engine::Sequence Sequence();
  // Kills every tween on `target` (a sequence holding one is dropped when it gets there). Returns how
  // many were killed.
  static int Kill(GameObject* target);

  Tween& From(Vec3 start);
  Tween& From(float start);  // rotation or alpha
  Tween& SetDelay(float seconds);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> fn);
  // Stops the tween where it is; with complete, it jumps to its end and its OnComplete runs.
  void Kill(bool complete = false);
  bool active() const;

 protected:
  friend class Sequence;
  friend class TweenModule;
  explicit Tween(TweenData* data);
  TweenData* data() const { return data_.get(); }
  Ref<TweenData> data_;
};

// Steps that run one after the other; Join adds a tween that runs alongside the last appended one.
// Fill a sequence before the frame's tweens next run: one that has begun takes no more steps.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

 private:
  friend class Tween;
  explicit Sequence(TweenData* data) : Tween(data) {}
};

}  // namespace engine
