/*
 * Creates tweens, advances them once a frame and hands out the handles that configure or kill
 * them. The factories put a TweenData into TweenModule's list; PostUpdate passes each one the
 * frame's time through Advance, which waits out the delay, takes the start value, then applies the
 * eased value or makes the call. A sequence owns its members, taken out of the main list by Adopt,
 * and advances them itself. Start values, delays and membership must be set before a tween has
 * started. Killing just marks an entry; the end of a pass removes it.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/TweenModule.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {

constexpr float kEps = 1e-5f;  // frame times summed in floats fall short of round durations

// An object already marked for destruction counts as gone.
bool TargetAlive(const TweenData& t) {
  GameObject* o = t.target.get();
  return o && !o->destroyPending();
}

// Finds the alpha target and records the start value. False when the tween cannot run.
bool Begin(TweenData& t) {
  // These two may have no target, so they must leave before it is dereferenced.
  if (t.property == TweenProperty::Call || t.property == TweenProperty::Sequence) return true;
  Transform& tr = t.target->transform();
  Vec3 v;
  switch (t.property) {
    case TweenProperty::Position:
      v = tr.position();
      break;
    case TweenProperty::LocalPosition:
      v = tr.localPosition;
      break;
    case TweenProperty::LocalScale:
      v = Vec3(tr.localScale);
      break;
    case TweenProperty::Rotation:
      v = {tr.rotation(), 0, 0};
      break;
    case TweenProperty::LocalRotation:
      v = {tr.localRotation, 0, 0};
      break;
    case TweenProperty::Alpha:
      for (auto& c : t.target->components())
        if (auto* a = dynamic_cast<AlphaTarget*>(c.get())) {
          // The first alpha target among the components wins. Its owner is kept beside it because
          // Apply tests the owner before using the raw alpha pointer.
          t.alpha = a;
          t.alphaOwner = c.get();
          break;
        }
      if (!t.alpha) {
        log::Warning("TWEEN: fade on \"{}\", which has no alpha target", t.target->name);
        return false;
      }
      v = {t.alpha->GetAlpha(), 0, 0};
      break;
    default:
      break;
  }
  // Read when the delay is over, not at creation, so a delayed tween continues from wherever the
  // object is by then.
  if (!t.hasFrom) t.from = v;
  return true;
}

// False when the value has nowhere to go (the alpha target's component is gone).
bool Apply(TweenData& t, float eased) {
  Vec3 v = math::Lerp(t.from, t.to, eased);
  Transform& tr = t.target->transform();
  switch (t.property) {
    case TweenProperty::Position:
      tr.SetPosition(v);
      break;
    case TweenProperty::LocalPosition:
      tr.localPosition = v;
      break;
    case TweenProperty::LocalScale:
      tr.localScale = v.xy();
      break;
    case TweenProperty::Rotation:
      tr.SetRotation(v.x);
      break;
    case TweenProperty::LocalRotation:
      tr.localRotation = v.x;
      break;
    case TweenProperty::Alpha:
      if (!t.alphaOwner) return false;
      // Back and Elastic curves overshoot: a fade from 0 to 1 with OutBack would reach about 1.1.
      t.alpha->SetAlpha(std::clamp(v.x, 0.f, 1.f));
      break;
    default:
      break;
  }
  return true;
}

void Finish(TweenData& t) {
  // Set before the callback, so a Kill from inside it finds the tween already over.
  t.finished = true;
  if (t.onComplete) {
    auto fn = t.onComplete;  // the callback may replace it
    fn();
  }
}

TweenModule& Module() { return Modules().GetOrAdd<TweenModule>(); }

TweenData* Make(TweenProperty property, GameObject* target, Vec3 to, float duration, Ease ease) {
  if (!target) {
    log::Warning("TWEEN: a tween without a target object is ignored");
    return nullptr;
  }
  auto d = std::make_unique<TweenData>();
  d->property = property;
  d->target = target;
  d->hasTarget = true;
  d->to = to;
  d->duration = std::max(0.f, duration);
  d->ease = ease;
  return Module().Add(std::move(d));
}

}  // namespace

// ---- the module ---------------------------------------------------------------------------------

TweenData* TweenModule::Add(std::unique_ptr<TweenData> t) {
  // Entries are held by pointer, so their addresses survive the vector's growth.
  tweens_.push_back(std::move(t));
  return tweens_.back().get();
}

// dt is the time on offer going in and the time left over coming out. A tween with 0.02 s to go,
// given 0.05, returns Done and leaves 0.03 for whatever follows it in a sequence.
TweenModule::Status TweenModule::Advance(TweenData& t, float& dt) {
  if (t.killed) return Status::Dropped;
  // Uses no time: a group member that ended in an earlier frame doesn't shorten what its
  // neighbours leave.
  if (t.finished) return Status::Done;
  if (t.hasTarget && !TargetAlive(t)) {
    t.killed = true;
    return Status::Dropped;
  }
  if (t.delay > 0) {
    if (dt < t.delay - kEps) {
      t.delay -= dt;
      dt = 0;
      return Status::Running;
    }
    // Time beyond the delay goes to the tween: with 0.010 s of delay left and a 0.016 s frame, it
    // starts 0.006 s in.
    dt = std::max(0.f, dt - t.delay);
    t.delay = 0;
  }
  if (!t.started) {
    t.started = true;
    if (!Begin(t)) {
      t.killed = true;
      return Status::Dropped;
    }
  }
  // Marks the tween as being inside Advance, so that Kill(true) from a callback doesn't enter it
  // again. The guard clears the mark on each return path.
  t.stepping = true;
  struct Reset {
    TweenData& t;
    ~Reset() { t.stepping = false; }
  } reset{t};

  switch (t.property) {
    case TweenProperty::Call:
      if (t.call) {
        auto fn = t.call;
        fn();
      }
      Finish(t);
      return Status::Done;
    case TweenProperty::Sequence:
      // Loops so that one long frame can pass through several groups, and instant calls in a row
      // run in the same frame.
      while (t.current < t.groups.size()) {
        auto& group = t.groups[t.current];
        bool allDone = true;
        float left = dt;
        for (size_t i = 0; i < group.size(); ++i) {
          // Members run side by side, so each gets the full dt. If two end with 0.03 and 0.01 s
          // left, the next group receives 0.01.
          float d = dt;
          Status s = Advance(*group[i], d);
          // One lost member ends the whole sequence: later groups don't run, nor does its
          // onComplete. The second test catches a callback that killed the sequence.
          if (s == Status::Dropped || t.killed) {
            t.killed = true;
            return Status::Dropped;
          }
          if (s == Status::Running)
            allDone = false;
          else
            left = std::min(left, d);
        }
        if (!allDone) {
          dt = 0;
          return Status::Running;
        }
        dt = left;  // the group ended when its last tween did
        ++t.current;
      }
      Finish(t);
      return Status::Done;
    default: {
      t.elapsed += dt;
      // At the end progress is exactly 1, and a zero duration never reaches the division.
      bool end = t.elapsed >= t.duration - kEps;
      if (!Apply(t, Evaluate(t.ease, end ? 1.f : t.elapsed / t.duration))) {
        t.killed = true;
        return Status::Dropped;
      }
      if (!end) {
        dt = 0;
        return Status::Running;
      }
      dt = std::max(0.f, t.elapsed - t.duration);
      Finish(t);
      return Status::Done;
    }
  }
}

void TweenModule::PostUpdate() {
  const float scaled = Time().deltaTime, real = Time().unscaledDeltaTime;
  // Tweens started by a callback during this pass begin next frame.
  size_t n = tweens_.size();
  // Walked by index, because a callback that adds a tween can reallocate the vector.
  for (size_t i = 0; i < n; ++i) {
    TweenData* t = tweens_[i].get();
    if (!t || t->finished || t->killed) continue;
    // Members of a sequence receive this dt too, so the sequence's clock applies and their own
    // unscaled flag isn't read.
    float dt = t->unscaled ? real : scaled;
    if (Advance(*t, dt) != Status::Running) t->finished = true;
  }
  std::erase_if(tweens_, [](const auto& t) { return !t || t->finished || t->killed; });
}

bool TweenModule::Adopt(TweenData& sequence, TweenData* tween, bool join) {
  // Refuses a sequence put into itself, a tween that already has an owner, and changes once either
  // side has begun.
  if (!tween || tween == &sequence || sequence.owned || sequence.started || tween->started || tween->owned)
    return false;
  for (auto& slot : tweens_)
    if (slot.get() == tween) {
      tween->owned = true;
      // With no group yet, a join opens the first one, just as an append does.
      if (join && !sequence.groups.empty())
        sequence.groups.back().push_back(std::move(slot));
      else {
        sequence.groups.emplace_back();
        sequence.groups.back().push_back(std::move(slot));
      }
      return true;  // the empty slot goes at the end of the next pass
    }
  return false;
}

static int KillIn(std::vector<std::unique_ptr<TweenData>>& list, GameObject* target) {
  int n = 0;
  for (auto& t : list) {
    if (!t || t->finished || t->killed) continue;
    if (t->hasTarget && t->target.get() == target) {
      t->killed = true;
      ++n;
    }
    // Members are marked wherever they sit, and each adds to the count. Their sequence plays on
    // until it reaches a killed one, then drops.
    for (auto& g : t->groups) n += KillIn(g, target);
  }
  return n;
}

int TweenModule::KillTarget(GameObject* target) { return target ? KillIn(tweens_, target) : 0; }

// A sequence counts as one, whatever it holds.
size_t TweenModule::size() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& t) { return t && !t->finished && !t->killed; }));
}

// ---- handles ------------------------------------------------------------------------------------

Tween::Tween(TweenData* data) : data_(data) {}

Tween Tween::Move(GameObject* target, Vec3 to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::Position, target, to, duration, ease));
}
Tween Tween::LocalMove(GameObject* target, Vec3 to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::LocalPosition, target, to, duration, ease));
}
Tween Tween::Scale(GameObject* target, Vec2 to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::LocalScale, target, Vec3(to), duration, ease));
}
Tween Tween::Rotate(GameObject* target, float to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::Rotation, target, {to, 0, 0}, duration, ease));
}
Tween Tween::LocalRotate(GameObject* target, float to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::LocalRotation, target, {to, 0, 0}, duration, ease));
}
Tween Tween::Fade(GameObject* target, float to, float duration, Ease ease) {
  return Tween(Make(TweenProperty::Alpha, target, {to, 0, 0}, duration, ease));
}

Tween Tween::Call(std::function<void()> fn, GameObject* target) {
  auto d = std::make_unique<TweenData>();
  d->call = std::move(fn);
  d->target = target;
  // Kept apart from target, so that a call made without an object isn't mistaken for one whose
  // object has died.
  d->hasTarget = target != nullptr;
  return Tween(Module().Add(std::move(d)));
}

Sequence Tween::Sequence() {
  auto d = std::make_unique<TweenData>();
  d->property = TweenProperty::Sequence;
  // Qualified, because inside Tween the plain name is this function.
  return engine::Sequence(Module().Add(std::move(d)));
}

int Tween::Kill(GameObject* target) {
  // Looks the module up without creating it, since with no module there is nothing to kill.
  ModuleList* modules = FindModules();
  if (!modules) return 0;
  auto* m = modules->find<TweenModule>();
  return m ? m->KillTarget(target) : 0;
}

Tween& Tween::From(Vec3 start) {
  if (TweenData* d = data(); d && !d->started) {
    d->from = start;
    d->hasFrom = true;
  }
  return *this;
}

Tween& Tween::From(float start) { return From(Vec3{start, 0, 0}); }

Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = data(); d && !d->started) d->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenData* d = data()) d->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenData* d = data()) d->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  TweenData* d = data();
  if (!d || d->finished || d->killed) return;
  if (complete && !d->stepping) {
    // Runs the remaining delay, groups and callbacks in this one call, leaving the end values in
    // place. From inside the tween's own step it is just marked killed.
    float dt = 1e30f;  // far past any end
    if (TweenModule::Advance(*d, dt) == TweenModule::Status::Running) d->killed = true;
    return;
  }
  d->killed = true;
}

bool Tween::active() const {
  TweenData* d = data();
  return d && !d->finished && !d->killed;
}

// ---- sequences ----------------------------------------------------------------------------------

static Sequence& AddStep(Sequence& s, TweenData* seq, TweenData* tween, bool join) {
  // A tween made without a target has no data; it is left out and the sequence stays usable.
  if (!seq || !tween) return s;
  bool adopted = Module().Adopt(*seq, tween, join);
  MF_ASSERT(adopted, "a sequence takes only new tweens, before it has begun");
  static_cast<void>(adopted);
  return s;
}

Sequence& Sequence::Append(Tween tween) { return AddStep(*this, data(), tween.data(), false); }
Sequence& Sequence::Join(Tween tween) { return AddStep(*this, data(), tween.data(), true); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (!data()) return *this;
  // A call with no function does nothing, so its delay is the interval.
  Tween wait = Tween::Call(nullptr);
  wait.SetDelay(seconds);
  return Append(wait);
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // Without a sequence to take it, the new call would stay in the main list and run by itself.
  if (!data()) return *this;
  return Append(Tween::Call(std::move(fn)));
}

}  // namespace engine
