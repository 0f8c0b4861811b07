/*
 * Starts one bob at once and a timer for the ones after it, each built as a new two-step sequence.
 */
#include "feedback/RepeatFromCode.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/content/Registry.h"

namespace game {

void RepeatFromCode::Start() {
  UpAndDown();
  engine::Ref<RepeatFromCode> self(this);
  // The 2 s period equals the two 1 s moves; a shorter one would start a cycle while the last
  // still moves the object.
  engine::Engine::Get().timers.Repeat(
      this, 2.f,
      [self] {
        if (self) self->UpAndDown();
      },
      "UpAndDown");
}

void RepeatFromCode::UpAndDown() {
  engine::Sequence s = engine::Tween::Sequence();
  s.Append(engine::Tween::LocalMove(gameObject(), {0, 1, 0}, 1.f, engine::Ease::Smooth));
  s.Append(engine::Tween::LocalMove(gameObject(), {0, -1, 0}, 1.f, engine::Ease::Smooth));
}

MF_REGISTER(RepeatFromCode) { r.op("UpAndDown", &RepeatFromCode::UpAndDown); }

}  // namespace game
