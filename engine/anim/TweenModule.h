#pragma once
// The engine module that runs tweens (engine internals: game code uses Tween.h). Created on first use
// and stepped in PostUpdate.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"
#include "engine/object/EngineModule.h"
#include "engine/object/Object.h"

namespace engine {

class AlphaTarget;
class Component;

enum class TweenProperty { Position, LocalPosition, LocalScale, Rotation, LocalRotation, Alpha, Call, Sequence };

struct TweenData : Object {
  TweenProperty property = TweenProperty::Call;
  Ref<GameObject> target;
  bool hasTarget = false;
  Vec3 from, to;
  bool hasFrom = false;
  float duration = 0;
  float delay = 0;    // left to wait
  float elapsed = 0;  // since the start, after the delay
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool started = false;
  bool finished = false;  // done or dropped
  bool killed = false;
  bool owned = false;     // inside a sequence, which steps it
  bool stepping = false;  // being advanced (callbacks may reach it)
  std::function<void()> onComplete;
  std::function<void()> call;
  Ref<Component> alphaOwner;  // the component behind `alpha`, for liveness
  AlphaTarget* alpha = nullptr;
  // A sequence: groups run one after the other, the tweens of a group side by side.
  std::vector<std::vector<std::unique_ptr<TweenData>>> groups;
  size_t current = 0;
};

class TweenModule : public EngineModule {
 public:
  int order() const override { return 0; }
  void PostUpdate() override;

  TweenData* Add(std::unique_ptr<TweenData> t);
  // Moves a free tween into a sequence's last group (or a new group); false if it is not free.
  bool Adopt(TweenData& sequence, TweenData* tween, bool join);
  int KillTarget(GameObject* target);
  // Running tweens (a sequence counts once).
  size_t size() const;

  enum class Status { Running, Done, Dropped };
  // Advances one tween by dt seconds; on Done, dt holds the time left over.
  static Status Advance(TweenData& t, float& dt);

 private:
  std::vector<std::unique_ptr<TweenData>> tweens_;
};

}  // namespace engine
