/*
 * Turns a trigger name into a SetTrigger operation on one target object, and plays the guide
 * effect twice with nested one-shot timers.
 */
#include "monetization/UIEffectController.h"

#include "engine/content/Registry.h"

namespace game {

void UIEffectController::Start() {
  if (!animator) animator = gameObject();
}

void UIEffectController::Fire(const std::string& trigger) {
  // The fallback gives effects a target even before Start has filled in animator.
  engine::GameObject* target = animator ? animator.get() : gameObject();
  engine::InvokeOperation(target, "SetTrigger", engine::BindArg(trigger));
}

void UIEffectController::ShowTapHintGuide() {
  // The chain is not tied to this component: the guide plays even if nothing else holds it.
  engine::Ref<UIEffectController> self(this);
  engine::Engine::Get().timers.Once(nullptr, 2.f, [self] {
    if (!self) return;
    self->Fire("TapHintGuide");
    // Started inside the first callback, so its delay counts from the first trigger, and a
    // controller gone by then starts no second one.
    engine::Engine::Get().timers.Once(nullptr, 1.f, [self] {
      if (self) self->Fire("TapHintGuide");
    });
  });
}

MF_REGISTER(UIEffectController) {
  r.field("animator", &UIEffectController::animator);
  r.op("ShowPlusHintEffect", &UIEffectController::ShowPlusHintEffect);
  r.op("ShowMinusHintEffect", &UIEffectController::ShowMinusHintEffect);
  r.op("ShowTapHintGuide", &UIEffectController::ShowTapHintGuide);
}

}  // namespace game
