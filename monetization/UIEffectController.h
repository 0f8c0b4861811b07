#pragma once
// Plays the named hint animations through the animator on its own object: "PlusHint" (a hint was
// gained), "MinusHint" (a hint was spent), "TapHintGuide" (points at the hint button).
#include "core/Singleton.h"

namespace game {

class UIEffectController : public Singleton<UIEffectController> {
 public:
  engine::Ref<engine::GameObject> animator;  // the object whose animator has the triggers; default: own

  void Start() override;
  void ShowPlusHintEffect() { Fire("PlusHint"); }
  void ShowMinusHintEffect() { Fire("MinusHint"); }
  // "TapHintGuide" 2 s after the call and again 1 s later; each call its own chain.
  void ShowTapHintGuide();

 private:
  void Fire(const std::string& trigger);
};

}  // namespace game
