#pragma once
// CanvasGroup: settings for a whole UI subtree. Its alpha multiplies the alpha of every graphic
// below it (nested groups multiply), which is what panel fades drive; interactable off makes every
// control below inert; blocksRaycasts off lets presses pass through the subtree to what lies under
// it (another canvas or the world).
#include "engine/anim/AlphaTarget.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = math::Clamp01(a); }
  void SetInteractable(bool on) { interactable = on; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
};

}  // namespace engine
